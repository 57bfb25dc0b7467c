/*
 * Provides the frame that the social windows share: a panel with a ribbon and a close button,
 * which is itself one of the round buttons made here.
 */
#include "scenes/social/social_screens.h"

using namespace kit;

namespace social_parts {

Node FaceRoundButton(const Node& parent, const char* name, Hue hue, const char* icon, Vec2 at,
                     const char* message) {
  constexpr float kDiameter = 1.9f;
  const Node button = parent.Group(name, at);
  button.Icon("bg", fmt::format("btn_round_{}", NameOf(hue)), {}, kDiameter);
  button.Icon("icon", icon, {0, 0.04f}, kDiameter * 0.57f);
  return AsFaceButton(button, Vec2(kDiameter), message);
}

Node FaceDialog(Object& root, const char* titleKey, Vec2 size) {
  const Node panel = FaceFrame(root).Group("panel", {0, -0.4f});
  panel.Panel("body", {}, size);
  panel.Ribbon("title", Key(titleKey), {0, size.y / 2 - 0.3f}, 17);
  // Sits just inside the upper right corner: a panel of 21 by 11.6 puts it at (9.95, 5.25).
  FaceRoundButton(panel, "close", Hue::CORAL, "icon_close", size / 2.0f - Vec2(0.55f), "Close");
  return panel;
}

}  // namespace social_parts
