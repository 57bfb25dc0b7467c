/*
 * Queues raw input events and replays them so that a frame shows at most one key change. The Push
 * methods only store a closure in `pending`; BeginFrame clears what belonged to the last frame and
 * then runs the closures in order until one answers false. That one and those behind it stay
 * queued for the next frame, so events never overtake each other.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>

#include "engine/base/per_run.h"

namespace engine {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::COUNT)>;

// Applies one event, or answers false when it has to wait for the next frame.
using PendingEvent = std::function<bool()>;

struct State {
  std::deque<PendingEvent> pending;
  Keys held, pressed, released;
  Vec2 mouse{0};
  float wheel = 0;
  std::string typed;
  std::vector<Touch> touches;
  bool isMultiTouchEnabled = true;
};
PerRun<State> state;

size_t Bit(Key key) { return static_cast<size_t>(key); }

bool HasChanged(Key key) { return Input::WasPressed(key) || Input::WasReleased(key); }

bool HasMouseButtonChanged() { return HasChanged(Key::MOUSE_LEFT) || HasChanged(Key::MOUSE_RIGHT); }

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// One change a frame: a click must be seen with the position and the modifier keys that it had.
bool ApplyKey(Key key, bool isDown) {
  // With presses of A and B both queued, this frame shows A and the next one B.
  if (state->pressed.any() || state->released.any()) return false;
  // A captured press never reaches `held`, and the listeners are told on the release. An escape
  // that was already held when the first listener arrived is still released in the normal way.
  if (key == Key::ESCAPE && !Input::IsHeld(key) && Input::OnBackKeyCaptured.HasListeners()) {
    if (!isDown) Guarded([] { Input::OnBackKeyCaptured.Raise(); });
    return true;
  }
  // A key repeat, or a release without a press, is dropped and uses up no frame.
  if (Input::IsHeld(key) == isDown) return true;
  state->held[Bit(key)] = isDown;
  (isDown ? state->pressed : state->released)[Bit(key)] = true;
  return true;
}

bool ApplyMouseMove(Vec2 position) {
  if (HasMouseButtonChanged()) return false;
  state->mouse = position;
  return true;
}

bool ApplyTouch(int fingerId, TouchPhase phase, Vec2 position) {
  auto& touches = state->touches;
  auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
  if (HasMouseButtonChanged()) return false;
  if (touch == touches.end()) {
    // The switch only turns away new fingers; one that is already down goes on.
    if (phase != TouchPhase::Began || (!touches.empty() && !state->isMultiTouchEnabled)) return true;
    // The fresh entry already has this position, so the delta computed below comes to zero. Later
    // moves add up: x going from 10 to 13 and then to 18 in one frame gives 3 + 5 = 8.
    touch = touches.insert(touches.end(), {fingerId, phase, position});
  } else if (touch->phase == TouchPhase::Began || IsOver(*touch)) {
    // The start and the end of a touch stay visible for a frame before the same finger changes
    // again.
    return false;
  }
  *touch = {fingerId, phase, position, touch->deltaPosition + position - touch->position};
  if (touch == touches.begin()) {
    state->mouse = position;
    ApplyKey(Key::MOUSE_LEFT, !IsOver(*touch));
  }
  return true;
}

}  // namespace

bool Input::IsHeld(Key key) { return state->held[Bit(key)]; }
bool Input::WasPressed(Key key) { return state->pressed[Bit(key)]; }
bool Input::WasReleased(Key key) { return state->released[Bit(key)]; }
Vec2 Input::MousePosition() { return state->mouse; }
float Input::WheelDelta() { return state->wheel; }
const std::string& Input::TypedText() { return state->typed; }
const std::vector<Touch>& Input::Touches() { return state->touches; }
bool Input::IsMultiTouchEnabled() { return state->isMultiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { state->isMultiTouchEnabled = enabled; }
bool Input::HasPendingEvents() { return !state->pending.empty(); }

void Input::PushKey(Key key, bool isDown) {
  state->pending.emplace_back([=] { return ApplyKey(key, isDown); });
}

void Input::PushMouseMove(Vec2 position) {
  state->pending.emplace_back([=] { return ApplyMouseMove(position); });
}

void Input::PushWheel(float notches) {
  state->pending.emplace_back([=] {
    state->wheel += notches;
    return true;
  });
}

void Input::PushText(std::string text) {
  state->pending.emplace_back([text = std::move(text)] {
    state->typed += text;
    return true;
  });
}

void Input::PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
  state->pending.emplace_back([=] { return ApplyTouch(fingerId, phase, position); });
}

void Input::BeginFrame() {
  state->pressed.reset();
  state->released.reset();
  state->wheel = 0;
  state->typed.clear();
  // Touches that are over go only now, after the frame in which they could be seen.
  std::erase_if(state->touches, IsOver);
  for (Touch& touch : state->touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  while (!state->pending.empty() && state->pending.front()()) state->pending.pop_front();
}

}  // namespace engine
