/*
 * Keeps the window's size and the centred area in it whose aspect stays within the limits, and
 * converts points between the two, flipping y on the way.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {
namespace {

// Monitors sold as 21:9 are up to 2.39 times as wide as high.
constexpr float kWidestAspect = 2.4f;
constexpr float kNarrowestAspect = 4.0f / 3;

struct State {
  Vec2 window{1280, 720};
  Vec2 size = window;
};
PerRun<State> state;

Vec2 Margin() { return glm::floor((state->window - state->size) / 2.0f); }

}  // namespace

int Screen::Width() { return static_cast<int>(state->size.x); }
int Screen::Height() { return static_cast<int>(state->size.y); }

Vec2 Screen::ViewSize() {
  // At 4:3 the height grows to 35.56 / 1.333 = 26.67, so that the design width still fits.
  const float height = std::max(kDesignView.y, kDesignView.x / Aspect());
  return {height * Aspect(), height};
}

Vec2 Screen::WindowSize() { return state->window; }

Vec2 Screen::FromWindow(Vec2 windowPoint) {
  const Vec2 inside = windowPoint - Margin();
  return {inside.x, state->size.y - inside.y};
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
  return Vec2(screenPoint.x, state->size.y - screenPoint.y) + Margin();
}

void Screen::SetWindowSize(int width, int height) {
  // At least 1 each way keeps the aspect from dividing by zero.
  const Vec2 window(std::max(width, 1), std::max(height, 1));
  if (window == state->window) return;
  state->window = window;
  // Each side is capped by the other: a window of 3000 by 1000 gives 2400 by 1000, one of 1000 by
  // 1000 gives 1000 by 750.
  state->size = glm::round(glm::min(window, Vec2(window.y * kWidestAspect, window.x / kNarrowestAspect)));
  OnResize.Raise();
}

}  // namespace engine
