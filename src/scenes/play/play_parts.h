#pragma once

#include <span>

#include "core/data/format/card_kinds.h"
#include "engine/effects/particle_emitter.h"
#include "scenes/kit/kit.h"

// What several of the screens around a level have in common.
namespace play_parts {

inline constexpr float kTopBarY = 8.8f;

// "coins" in the upper left corner of a screen; with a message, it leads to the store.
kit::Node CornerCoins(const kit::Node& screen, std::string_view message = {});
// "setting" in the upper right corner.
kit::Node CornerSettings(const kit::Node& screen);
// "plus": the sign on an item of which the player has none.
kit::Node PlusSign(const kit::Node& parent, Vec2 at);
// "video": the round button beside a paid one, with a tag.
kit::Node FreeVideoButton(const kit::Node& parent, Vec2 at, const kit::Caption& tag,
                          std::string_view message);

// Three empty stars in an arch, the middle one largest. In each, a full star goes at the origin.
inline constexpr float kStarSize = 4.2f;
std::array<kit::Node, 3> StarSockets(const kit::Node& parent, Vec2 at, float scale);

// The help page of special cards: an entry for each of the kinds, in the largest grid that the page holds.
inline constexpr Vec2 kHelpPageSize{27, 12};
void AddSpecialCards(const kit::Node& page, std::span<const Data::CardKind> kinds);

// Golden sparks that fly apart once.
engine::ParticleStyle Sparks(int count, float speed);
// Confetti that falls over the whole view for a moment.
kit::Node Confetti(const kit::Node& parent);

}  // namespace play_parts
