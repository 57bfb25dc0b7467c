#pragma once

#include "engine/input/input.h"

// A finger, or the mouse standing in for one, in one frame. Positions are screen points.
struct UITouch {
  static constexpr int kMouseFingerId = 9999;

  engine::TouchPhase phase = engine::TouchPhase::Began;
  int fingerId = 0;
  engine::Vec2 position{0};
  engine::Vec2 deltaPosition{0};
  float deltaTime = 0;
};
