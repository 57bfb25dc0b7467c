/*
 * Builds the pieces of a service's screen: a root with a dimming veil, and buttons that report to
 * the face by message. FacePill draws a plate and a label, then hands them to AsFaceButton, which
 * makes them tappable.
 */
#include "scenes/platform/face_kit.h"

#include "engine/render/veil.h"
#include "services/face.h"

namespace kit {

Node FaceFrame(Object& root) {
  const Node screen(root);
  screen.Group("veil").AtDepth(20).Add<engine::Veil>(kVeil);
  return screen;
}

Node AsFaceButton(const Node& node, Vec2 size, std::string message, Value argument) {
  node.Add<BoxCollider>(size);
  node.Add<FaceButton>(std::move(message), std::move(argument));
  return node;
}

Node FacePill(const Node& parent, std::string name, Hue hue, const Caption& caption, Vec2 at,
              std::string message, float width, Value argument) {
  const Vec2 size{width, 2.33f};
  const Node button = parent.Group(std::move(name), at);
  button.Plate("bg", fmt::format("btn_{}_m", NameOf(hue)), {}, size);
  // The label stays 1.5 narrower than the plate: at the default width of 7 it gets 5.5.
  button.Text("label", caption, {0, 0.14f}, kTitle.Sized(1.1f).Outlined(OutlineOf(hue)), width - 1.5f);
  return AsFaceButton(button, size, std::move(message), std::move(argument));
}

}  // namespace kit
