/*
 * Shifts its object by half of what the view has beyond the design size, in Awake and on each
 * resize.
 */
#include "ui/layout/edge_anchor.h"

#include "engine/render/screen.h"

using engine::Screen;

const ClassTable& EdgeAnchor::Class() const {
  static const ClassTable table = Describe<EdgeAnchor>("EdgeAnchor", Component::Class());
  return table;
}

void EdgeAnchor::Awake() {
  Follow();
  Screen::OnResize.Add(*this, &EdgeAnchor::Follow);
}

void EdgeAnchor::Follow() {
  // Only the change since the last call is applied, so moves made by others survive: an excess
  // going from 2 to 3 units moves a right-hand object from 1 to 1.5.
  const Vec2 before = std::exchange(shift, side * (Screen::ViewSize() - Screen::kDesignView) / 2.0f);
  GetTransform().SetLocalXY(Vec2(GetTransform().LocalPosition()) + shift - before);
}
