/*
 * Turns the left button and the back key into static events once a frame, and matches strokes
 * against registered patterns. The pattern manager listens to the pointer events and appends the
 * number of each new cell it sees to `pattern`. On release it looks that string up in `map` and
 * runs the callback. A negative `patternIndex` means that the stroke began between the cells, and
 * it is then ignored up to the next press.
 */
#include "ui/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "platform/diagnostics/debugger.h"

using engine::Input, engine::Key;

namespace {

bool IsValidPair(const std::string& pattern, const InputPatternManager::Callback& callback) {
  // Checked on its own line, so that a pair that fails on both counts reports both.
  const bool hasPattern = Debugger::Assert(!pattern.empty(), "InputPatternManager : pattern is empty");
  return Debugger::Assert(callback && *callback, "InputPatternManager : callback is null") && hasPattern;
}

// Which third of the view, from -1 to 1.
int ThirdOf(float offset, float halfView) {
  return offset < -halfView / 3 ? -1 : offset < halfView / 3 ? 0 : 1;
}

}  // namespace

const ClassTable& InputManager::Class() const {
  static const ClassTable table = Describe<InputManager>("InputManager", Component::Class());
  return table;
}

void InputManager::Update() {
  // A button let go while time stands still gives its onMouseUp in the first frame after.
  if (Clock::TimeScale() <= 0) return;
  UpdateMouseProcess();
  UpdateKeyProcess();
}

// The first finger works the mouse, so this follows either.
void InputManager::UpdateMouseProcess() {
  const Vec3 pointer(Input::MousePosition(), 0);
  if (!buttonDown) {
    buttonDown = Input::WasPressed(Key::MOUSE_LEFT);
    if (buttonDown) onMouseDown.Raise(mousePosition = pointer);
  } else if (Input::IsHeld(Key::MOUSE_LEFT)) {
    // Carries the position of the frame before; a move in this frame is told by onMouseDrag alone.
    onMousePress.Raise(mousePosition);
    if (std::exchange(mousePosition, pointer) != pointer) onMouseDrag.Raise(pointer);
  } else {
    buttonDown = false;
    onMouseUp.Raise(mousePosition = pointer);
  }
}

void InputManager::UpdateKeyProcess() {
  if (CheckAndroidEscapeKeyState()) onEscape.Raise();
}

bool InputManager::CheckAndroidEscapeKeyState() {
  // A key that is ignored leaves the interval as it is: after one that counts at 10.0 s, 10.5 is
  // ignored and 10.7 counts.
  if (!Input::WasReleased(Key::ESCAPE) || Clock::Time() - timeEscape <= timeEscapeInterval) return false;
  ResetAndroidEscapeKeyState();
  return true;
}

const ClassTable& InputPatternManager::Class() const {
  static const ClassTable table = Describe<InputPatternManager>("InputPatternManager", Component::Class())
                                      .Property("pattern", &InputPatternManager::pattern);
  return table;
}

void InputPatternManager::RegisterPattern(const std::string& pattern, const Callback& callback) {
  if (IsValidPair(pattern, callback)) Instance().map.try_emplace(pattern, callback);
}

void InputPatternManager::UnRegisterPattern(const std::string& pattern, const Callback& callback) {
  if (!IsValidPair(pattern, callback)) return;
  // Callbacks are compared as pointers, so an equal function in another shared pointer removes
  // nothing.
  std::erase_if(Instance().map,
                [&](const auto& entry) { return entry.first == pattern && entry.second == callback; });
}

void InputPatternManager::Start() {
  if (!viewCamera) viewCamera = Camera::Main();
  // The events are static and can be listened to without an InputManager, but only its Update
  // raises them.
  InputManager::Instance();
  InputManager::onMouseDown.Add(*this, &InputPatternManager::OnMouseDown);
  InputManager::onMouseDrag.Add(*this, &InputPatternManager::OnMouseDrag);
  InputManager::onMouseUp.Add(*this, &InputPatternManager::OnMouseUp);
}

int InputPatternManager::PatternIndex(Vec3 position) const {
  if (!viewCamera) return -1;
  const Vec2 offset = viewCamera->ScreenToWorld(Vec2(position)) - viewCamera->Extents().Center();
  const Vec2 half = viewCamera->ViewSize() / 2.0f;
  const int column = ThirdOf(offset.x, half.x), row = ThirdOf(offset.y, half.y);
  // The centres of the outer cells lie two thirds of the way to the edge. With half = (3, 6), the
  // offset (2.5, 4.5) falls in column 1, row 1, whose centre is (2, 4). The distance of 0.71 is
  // below the radius of 0.9, so the answer is 1 + 3 + 5 = 9. The offset (1, 4) is 1 away and gives
  // -1, which lets a diagonal stroke pass the corners without touching the cells beside it.
  const Vec2 cellCenter = half * Vec2(column, row) * 2.0f / 3.0f;
  return glm::distance(offset, cellCenter) < (half.x + half.y) / 10 ? column + 3 * row + 5 : -1;
}

void InputPatternManager::OnMouseDown(Vec3 position) {
  patternIndex = PatternIndex(position);
  if (patternIndex >= 0) pattern = std::to_string(patternIndex);
}

void InputPatternManager::OnMouseDrag(Vec3 position) {
  const int cell = PatternIndex(position);
  // Gaps keep the last cell, so leaving a cell and coming back adds nothing, while 1, 5 and 1
  // again gives "151".
  if (patternIndex < 0 || cell < 0 || cell == patternIndex) return;
  patternIndex = cell;
  pattern += std::to_string(cell);
}

void InputPatternManager::OnMouseUp(Vec3 position) {
  if (patternIndex < 0 || PatternIndex(position) < 0 || !map.contains(pattern)) return;
  // A copy, since the action may unregister itself.
  const Callback callback = map.at(pattern);
  (*callback)();
}
