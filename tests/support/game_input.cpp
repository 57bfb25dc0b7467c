/*
 * Plays the part of the player's hand: it pushes mouse and key events into the engine's input and
 * runs frames so that the game handles them. TapPoint searches for a spot where the object's own
 * collider is in front, and the taps on objects rest on it, so a covered object cannot be tapped
 * by mistake. Longer gestures are put together from PressAt, MoveTo and Release.
 */
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/game.h"

using engine::Input;
using engine::Key;

namespace {

constexpr double kPatience = 10;

// From the centre outwards, as a player aims.
constexpr float kAims[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};

std::string WhatIsAt(Vec2 point) {
  const BoxCollider* front = BoxCollider::At(point);
  return front ? front->GetObject().Path() : "nothing";
}

}  // namespace

std::optional<Vec2> Game::TapPoint(Object& object) const {
  BoxCollider* collider = object.GetInChildren<BoxCollider>();
  const Camera* camera = collider ? Camera::Showing(collider->GetObject()) : nullptr;
  if (!camera) return std::nullopt;
  // The aims are fractions of the collider's size, 25 points with the centre first. On a collider
  // 100 wide, -0.4 lies 40 left of the centre, still inside the edge at 50. An object whose middle
  // is covered can thus be tapped near its rim.
  for (const float y : kAims) {
    for (const float x : kAims) {
      const Vec3 world = collider->GetTransform().ToWorld(collider->center + collider->size * Vec3(x, y, 0));
      const Vec2 point = camera->WorldToScreen(Vec2(world));
      if (Rect{Vec2(0), engine::Screen::Size()}.Contains(point) && BoxCollider::At(point) == collider)
        return point;
    }
  }
  return std::nullopt;
}

bool Game::CanTap(std::string_view path) const {
  Object* object = Find(path);
  return object && TapPoint(*object);
}

bool Game::TapIfReachable(Object* object) {
  const std::optional<Vec2> point = object ? TapPoint(*object) : std::nullopt;
  if (point) TapAt(*point);
  return point.has_value();
}

void Game::Tap(std::string_view path) {
  // The result is dropped because the calls below report a failure better: Get throws for a
  // missing path, and the other Tap names what is in the way. An object that stays covered is
  // therefore waited for twice, up to 20 seconds of game time.
  std::ignore = WaitUntil([&] { return CanTap(path); }, kPatience);
  Tap(Get(path));
}

void Game::Tap(Object& object) {
  // The wait runs frames in which the object may go away, so it is reached through a Ref from here
  // on.
  const Ref target(&object);
  if (!WaitUntil([&] { return TapPoint(*target).has_value(); }, kPatience)) {
    throw std::runtime_error(fmt::format("'{}' cannot be tapped; a tap there hits {}", target->Path(),
                                         WhatIsAt(ScreenPointOf(*target))));
  }
  // No frame has run since the condition held, so there is still a point to tap.
  TapAt(*TapPoint(*target));
}

Vec2 Game::ScreenPointOf(const Object& object) const {
  return Ref(Camera::Showing(object))->WorldToScreen(Vec2(object.GetTransform().Position()));
}

void Game::TapAt(Vec2 point, Key button) {
  Input::PushMouseMove(point);
  PressKey(button);
}

void Game::PressAt(Vec2 point) {
  Input::PushMouseMove(point);
  Input::PushKey(Key::MOUSE_LEFT, true);
  Frames();
}

void Game::MoveTo(Vec2 point, double seconds) {
  const Vec2 from = Input::MousePosition();
  // At least one frame, so zero seconds is a single jump. The default drag of 0.2 seconds takes 12
  // frames at 60 a second, each covering a twelfth of the way.
  const int frames = std::max(1, static_cast<int>(seconds / Setup().frameSeconds));
  for (int i = 1; i <= frames; ++i) {
    Input::PushMouseMove(glm::mix(from, point, static_cast<float>(i) / static_cast<float>(frames)));
    Frames();
  }
}

void Game::Release() {
  Input::PushKey(Key::MOUSE_LEFT, false);
  Frames();
}

void Game::Drag(Vec2 from, Vec2 to, double seconds) {
  PressAt(from);
  MoveTo(to, seconds);
  Release();
}

void Game::TurnWheel(Vec2 point, float notches) {
  Input::PushMouseMove(point);
  Input::PushWheel(notches);
  Frames();
}

void Game::PressKey(Key key) {
  // No frame runs between down and up. For a button that stays down over frames, use PressAt and
  // Release.
  Input::PushKey(key, true);
  Input::PushKey(key, false);
  Frames(2);
}
