#pragma once

#include "scenes/kit/kit.h"
#include "scenes/play/play_parts.h"

class LobbySceneHandler;

// What several of the screens outside a level have in common. Their handlers make the click sound, so every
// button here is silent.
namespace meta_parts {

using play_parts::CornerCoins, play_parts::CornerSettings, play_parts::kTopBarY;

// A dialog whose handler sounds its cross.
kit::Node QuietDialog(Object& root, Component& handler, const char* titleKey, Vec2 size,
                      std::string_view closeMessage = "OnClickClose");

// "coins" and "stars" in the upper left corner of a scene.
void AddCounters(const kit::Node& screen, LobbySceneHandler& handler);

// A round button with a picture in colour and its name below.
kit::Node MenuButton(const kit::Node& parent, const char* name, kit::Hue hue, std::string_view icon,
                     const char* captionKey, Vec2 at, std::string_view message);
// A white rim and a shade that set a button apart from the corals behind it.
void AddBackdrop(const kit::Node& button);
// "badge": the mark on a button behind which something waits.
kit::Node AttentionBadge(const kit::Node& parent, Vec2 at);

// "specialOffer" and "weekendSale", with their countdowns.
kit::Node SpecialOfferButton(const kit::Node& parent, Vec2 at);
kit::Node WeekendSaleButton(const kit::Node& parent, Vec2 at);
// All three offer buttons of a scene: the first place is `at`, the second lies to its left.
void AddOfferButtons(const kit::Node& parent, LobbySceneHandler& handler, Vec2 at);

// "claim" and "video" of the gift popups.
kit::Node ClaimButton(const kit::Node& parent, Vec2 at);
kit::Node DoubleButton(const kit::Node& parent, Vec2 at);

// A vertical list whose first row has its centre `firstRow` below the top of the window.
kit::Node RowList(const kit::Node& parent, const char* name, Vec2 at, Vec2 size, float firstRow);

// Lets the object float up and down by `height`.
kit::Node Bobbing(const kit::Node& node, float height, float seconds);

}  // namespace meta_parts
