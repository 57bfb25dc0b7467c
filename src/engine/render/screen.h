#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {

// The part of the window that shows the game: all of it, less the bars outside 4:3 to 21:9. Screen points
// are pixels from its lower left corner.
class Screen {
 public:
  // What every screen is laid out for. A wider window shows more to the sides, a narrower one more above
  // and below, so this much is always visible.
  static constexpr Vec2 kDesignView{20.0f * 16 / 9, 20};
  // Art is drawn at this many pixels a world unit.
  static constexpr float kArtPixelsPerUnit = 36;

  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
  static float Aspect() { return Size().x / Size().y; }
  // The world units that a camera of the standard size shows.
  static Vec2 ViewSize();

  static Vec2 WindowSize();
  // Window points are pixels from the window's upper left corner.
  static Vec2 FromWindow(Vec2 windowPoint);
  static Vec2 ToWindow(Vec2 screenPoint);

  // For the back end and the tests.
  static void SetWindowSize(int width, int height);

  static inline Event<> OnResize;
};

}  // namespace engine
