#pragma once

#include "engine/base/math.h"

// How large the board and the stock are drawn, so that both find room below the top bar.
struct ScreenFit {
  struct Room {
    engine::Vec2 view;
    float topBar = 0;
    float stockHeight = 0;
    bool hasBanner = false;
    float bannerHeight = 0;
  };

  static ScreenFit Of(engine::Vec2 boardSize, const Room& room);

  float boardScale = 1;
  // Of the stock and of the hints.
  float stockScale = 1;
};
