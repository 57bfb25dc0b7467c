#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {

// The mouse buttons are keys too.
// clang-format off
enum class Key {
  MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE,
  ESCAPE, ENTER, TAB, SPACE, BACKSPACE, DELETE, HOME, END, LEFT, RIGHT, UP, DOWN, SHIFT, CONTROL, ALT,
  NUM_0, NUM_1, NUM_2, NUM_3, NUM_4, NUM_5, NUM_6, NUM_7, NUM_8, NUM_9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  COUNT,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 deltaPosition{0};
};

// The state of mouse, fingers and keys in this frame. Positions are screen points. The first finger also
// works the mouse. A press and a release that fall into one frame are delivered over two.
class Input {
 public:
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);
  static Vec2 MousePosition();
  // Notches turned in this frame; away from the player is positive.
  static float WheelDelta();
  // The text typed in this frame, in UTF-8.
  static const std::string& TypedText();
  static const std::vector<Touch>& Touches();

  // While it is off, only the first finger counts.
  static bool IsMultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // While this has listeners, it gets the back key and the game does not: for screens over the game.
  static inline Event<> OnBackKeyCaptured;

  // For the back end and the tests; it all takes effect at the next frame.
  static void PushKey(Key key, bool isDown);
  static void PushMouseMove(Vec2 position);
  static void PushWheel(float notches);
  static void PushText(std::string text);
  static void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
  static bool HasPendingEvents();

  // For the frame loop.
  static void BeginFrame();
};

}  // namespace engine
