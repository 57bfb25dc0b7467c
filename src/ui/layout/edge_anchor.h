#pragma once

#include "engine/prelude.h"

// Moves its object out with an edge or a corner of the view, by as much as the window shows beyond the
// 16:9 that screens are laid out for. It follows every resize.
class EdgeAnchor final : public Component {
 public:
  // -1 for the left or the bottom edge, 1 for the right or the top one, 0 for neither.
  explicit EdgeAnchor(Vec2 side) : side(side) {}
  const ClassTable& Class() const override;

 private:
  void Awake() override;
  void Follow();

  Vec2 side;
  Vec2 shift{0};
};
