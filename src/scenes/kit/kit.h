#pragma once

// The kit that every screen and template is built with. A whole popup:
//
//   void BuildGiftPopup(Object& root) {
//     using namespace kit;
//     auto& handler = root.Add<GiftPopupHandler>();
//     const Node panel = Dialog(root, handler, Key("GIFT_TITLE"), {16, 13}, "OnClickClose");
//     panel.Icon("gift", "gift_open", {0, 2.2f}, 4);
//     panel.Well("well", {0, -1.2f}, {8, 2});
//     handler.coinLabel = panel.Amount("coins", "icon_coin", {}, {0, -1.2f});
//     handler.takeButton = panel.Button("take", Hue::GREEN, Key("TAKE"), {0, -4.1f}).OnClick("OnClickTake");
//     panel.Image("wobba", "wobba_cheer", {-11.5f, -3.5f});
//   }
//
// A scene keeps its corners with Pinned:
//
//   const Node screen = SceneFrame(root, handler);
//   handler.coinLabel = screen.Pinned(Edge::TOP_LEFT).CoinBar("coins", {-14.2f, 8.8f}, "OnClickStore");
//
// A template starts from Node(root, itsComponent).

#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "scenes/kit/node.h"
#include "ui/input/touch_ui_item.h"

namespace kit {

// These give a screen its "cam" and "curtain" and return the screen.
Node SceneFrame(Object& root, Component& handler);
Node OverlayFrame(Object& root, Component& handler);

enum class Entrance {
  // Springs in from above and leaves upwards: for panels.
  DROP,
  // Appears in place with a small pop, over a darker veil: for what fills the view or has pinned parts.
  POP,
  // No animation and no veil.
  NONE,
};

// Also adds the dimming "veil" and the animation. Returns "panel", the empty group that is animated.
Node PopupFrame(Object& root, Component& handler, Entrance entrance = Entrance::DROP);

// A popup frame with a panel of that size, at most 33 x 17.5, centred on the returned group; the ribbon
// "title" over its top edge (content starts 2.2 below that edge); and "close", unless the message is empty.
Node Dialog(Object& root, Component& handler, const Caption& title, Vec2 size, std::string_view closeMessage,
            Entrance entrance = Entrance::DROP);

// A dialog that says or asks one thing: "picture" beside "text", and room below for buttons at
// kNoticeButtonY.
Node Notice(Object& root, Component& handler, const Caption& title, std::string_view picture,
            const Caption& text, std::string_view closeMessage);
inline constexpr float kNoticeButtonY = -3.8f;

// Sets a pill's caption in the type of numbers, for a price. Returns the pill.
Node Priced(const Node& pill);

// "wobba" in a scene. She fades away under a popup, most of which show her themselves.
Node SceneMascot(const Node& parent, std::string_view pose, Vec2 at);

// For what is drawn over the game without being one of the navigator's screens: a camera of that depth and
// a veil that swallows every tap. Returns the root.
Node ModalFrame(Object& root, Component& handler, float cameraDepth);

// The columns that show `count` cells of the shape `cell` largest within `room`, and the scale of a cell,
// which is never above 1.
struct GridShape {
  int columns = 1;
  float scale = 0;
};
GridShape FitGrid(int count, Vec2 room, Vec2 cell);

// The sprite of the waters in which a package lies.
const char* JourneyBackground(int packIndex);

// Makes `root` the one background behind all scenes, with its CustomStretcher.
void BuildBackground(Object& root);

}  // namespace kit
