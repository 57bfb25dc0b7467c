/*
 * Reads the fingers or the mouse once a frame, finds the touch item under each and drives that
 * item's press. CheckSingleTouch and CheckMultiTouch choose the touches, and both pass them to
 * Follow with a Hold, which remembers the item from frame to frame. LetGo is the one way in which
 * a hold ends with a release. The instance and the millimetre measures live in `state`, so the
 * static functions can read them without a manager at hand.
 */
#include "ui/input/touch_ui_manager.h"

#include "engine/input/box_collider.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/tools/tn_tool.h"
#include "social/analytics/peran_helper.h"
#include "ui/input/touch_ui_item.h"
#include "ui/scroll/ui_scrollable_area.h"

using engine::Input, engine::Key, engine::Screen, engine::TouchPhase;

namespace {

constexpr size_t kMaxFingers = 5;
constexpr float kMillimetersPerInch = 25.4f;

struct State {
  Ref<TouchUIManager> instance;
  // Zero until a manager has measured, so both thresholds are zero before that.
  float worldPerMillimeter = 0;
  float millimetersPerPixel = 1;
};
PerRun<State> state;

// Without a main camera, the standard view stands in for it.
void MeasureMillimeter() {
  using TNCommon::TNTool;
  if (const Camera* camera = Camera::Main()) {
    state->worldPerMillimeter = TNTool::ConvertMillimeterToWorldLength(camera, 1);
    state->millimetersPerPixel = TNTool::ConvertPixelToMillimeter(camera, 1);
  } else {
    // Has to come first, as the next line divides by it. At 254 dpi a pixel is 0.1 mm; a view 10
    // units high on 1000 pixels gives 0.01 units per pixel, and so 0.1 units per millimetre.
    state->millimetersPerPixel = kMillimetersPerInch / TNTool::GetScreenDPI();
    state->worldPerMillimeter = Screen::ViewSize().y / Screen::Size().y / state->millimetersPerPixel;
  }
}

UITouch FromFinger(const engine::Touch& finger) {
  return {finger.phase, finger.fingerId, finger.position, finger.deltaPosition, Clock::UnscaledDeltaTime()};
}

void ReportOnce(bool& isReported, std::string_view eventName) {
  if (std::exchange(isReported, true)) return;
  PERANHelper::logEvent(eventName, {static_cast<float>(Clock::RealTime())});
}

}  // namespace

TouchUIManager& TouchUIManager::Instance() {
  // Finds a manager that is in the scene but has not woken yet, so that no second one is made.
  if (!state->instance) state->instance = engine::World::FindFirst<TouchUIManager>();
  // Awake of the new component enters it in `state`, which the return below relies on.
  if (!state->instance) Object::Create("TouchUIManager").Add<TouchUIManager>();
  return *state->instance;
}

TouchUIManager* TouchUIManager::Existing() { return state->instance.Get(); }

float TouchUIManager::buttonExpandThreshold() {
  return BUTTON_EXPAND_THRESHOLD_MILLIMETER * state->worldPerMillimeter;
}

float TouchUIManager::scrollBeginThreshold() {
  return SCROLL_BEGIN_THRESHOLD_MILLIMETER * state->worldPerMillimeter;
}

float TouchUIManager::PIXEL_TO_MILLIMETER() { return state->millimetersPerPixel; }

TouchUIItem* TouchUIManager::ItemAt(Vec2 screenPoint) {
  const BoxCollider* collider = BoxCollider::At(screenPoint);
  return collider ? collider->GetObject().Get<TouchUIItem>() : nullptr;
}

const ClassTable& TouchUIManager::Class() const {
  static const ClassTable table = Describe<TouchUIManager>("TouchUIManager", Component::Class())
                                      .Property("InputEnabled", &TouchUIManager::inputEnabled);
  return table;
}

void TouchUIManager::Awake() {
  // An instance that Instance() found before it woke is this very one and must carry on.
  if (state->instance && state->instance != this) {
    Log::Info("There is a TouchUIManager already: discarding the one on '{}'", GetObject().Name());
    SetEnabled(false);
    return Destroy();
  }
  state->instance = this;
  GetObject().KeepAcrossScenes();
  MeasureMillimeter();
  if (buttonExpandThreshold() == 0) {
    Log::Error("buttonExpandThreshold is {}, make sure your mainCamera is properly set",
               buttonExpandThreshold());
  }
}

void TouchUIManager::Update() {
  if (Clock::TimeScale() <= 0 || !inputEnabled) return;
  useMultiTouch ? CheckMultiTouch() : CheckSingleTouch();
  // Stored after the touches are handled, because MouseTouch takes its delta from the position of
  // the frame before.
  lastMousePosition = Input::MousePosition();
  if (!*TouchUIItem::IsExcuteButton) OnInputUpdate.Raise();
  if (Input::WheelDelta() != 0) OnScrollWheelChange.Raise(Input::WheelDelta());
}

void TouchUIManager::CheckSingleTouch() {
  const std::optional<UITouch> touch = CurrentTouch();
  // With null as the item under the finger, the held one goes up first and so is released without
  // a click.
  if (!touch) return LetGo(pressed, nullptr);

  ReportOnce(isFirstTouch, "firstTouchTime");
  TouchUIItem* hit = ItemAt(touch->position);
  if (hit && touch->phase == TouchPhase::Began) ReportOnce(isFirstPressingUIItem, "firstPressingUIItemTime");
  Follow(pressed, *touch, hit);
}

void TouchUIManager::CheckMultiTouch() {
  std::map<int, UITouch> touches;
  for (const engine::Touch& finger : Input::Touches()) {
    if (touches.size() < kMaxFingers) touches[finger.fingerId] = FromFinger(finger);
  }
  // The mouse counts only when no finger is down.
  if (const auto mouse = MouseTouch(); mouse && touches.empty()) touches[mouse->fingerId] = *mouse;

  for (auto& [id, hold] : fingers) {
    // A finger that is gone without an end releases its item without a click.
    if (!touches.contains(id)) LetGo(hold, nullptr);
  }
  // Drops fingers that hold nothing. Follow may get a fresh, empty hold for such a finger, and
  // ignores it until a new touch begins.
  std::erase_if(fingers, [](const auto& finger) { return !finger.second.item; });
  for (const auto& [id, touch] : touches) Follow(fingers[id], touch, ItemAt(touch.position));
}

// A new finger wins over the one that holds the pressed item.
std::optional<UITouch> TouchUIManager::CurrentTouch() const {
  if (Input::Touches().empty()) return MouseTouch();
  std::optional<UITouch> holding;
  for (const engine::Touch& finger : Input::Touches()) {
    if (finger.phase == TouchPhase::Began) return FromFinger(finger);
    // A finger that neither begins nor holds the pressed item is passed over.
    if (pressed.item && finger.fingerId == pressed.firstTouch.fingerId) holding = FromFinger(finger);
  }
  return holding;
}

std::optional<UITouch> TouchUIManager::MouseTouch() const {
  const Vec2 position = Input::MousePosition();
  UITouch touch{TouchPhase::Began, UITouch::kMouseFingerId, position, Vec2(0), Clock::UnscaledDeltaTime()};
  if (Input::WasPressed(Key::MOUSE_LEFT)) return touch;

  if (Input::WasReleased(Key::MOUSE_LEFT)) {
    touch.phase = TouchPhase::Ended;
  } else if (Input::IsHeld(Key::MOUSE_LEFT)) {
    // Compared with the point of the press, not with the last frame: a mouse that rests elsewhere
    // is Moved with a delta of zero, which the items still take as resting.
    touch.phase = position == pressed.firstTouch.position ? TouchPhase::Stationary : TouchPhase::Moved;
  } else {
    return std::nullopt;
  }
  touch.deltaPosition = position - lastMousePosition;
  return touch;
}

void TouchUIManager::Follow(Hold& hold, const UITouch& touch, TouchUIItem* hit) {
  if (touch.phase == TouchPhase::Began) {
    if (hold.item != hit) {
      // The old item is released before the new one is pressed, so the two never share a hold.
      LetGo(hold, hit);
    } else if (hit) {
      hit->CurrentOverUIItem(hit);
    }
    // Set before Press, so that a listener that calls HandPressTo during the press already finds
    // the item.
    hold = {hit, touch};
    if (hit) hit->Press(touch);
    OnAnyPress.Raise();
  } else if (hold.item) {
    hold.item->UpdateTouch(touch);
    // The item under the finger decides about the click: the held one must still be pressed after
    // LetGo has told it.
    if (touch.phase == TouchPhase::Ended) return LetGo(hold, hit);
    // The hold may pass to an ancestor here, or to nothing.
    hold.item = hold.item->CurrentOverUIItem(hit);
  }
}

void TouchUIManager::LetGo(Hold& hold, TouchUIItem* hit) {
  // Emptied before any event goes out, so that listeners no longer find the item in this hold.
  const Ref<TouchUIItem> item = std::exchange(hold.item, nullptr);
  if (!item) return;
  // Must come before Release, which clicks whatever is still pressed.
  item->CurrentOverUIItem(hit);
  item->Release();
}

// Only items inside the object of `item` are affected; they go up without a click. One with the
// hover flag keeps the hold, while others pass it up along their parents.
void TouchUIManager::HandPressTo(TouchUIItem& item) {
  const auto handOver = [&item](Hold& hold) {
    if (hold.item && hold.item != &item && hold.item->GetObject().IsWithin(item.GetObject())) {
      hold.item = hold.item->CurrentOverUIItem(&item);
    }
  };
  handOver(pressed);
  for (auto& [id, hold] : fingers) handOver(hold);
}

void TouchUIManager::RegisterScrollableArea(UIScrollableArea& area) {
  // Keeps an area from being listed twice.
  UnRegisterScrollableArea(area);
  scrollableAreas.emplace_back(area);
}

void TouchUIManager::UnRegisterScrollableArea(const UIScrollableArea& area) {
  // Entries whose area is gone are swept out along the way.
  std::erase_if(scrollableAreas, [&area](const auto& entry) { return !entry || entry == &area; });
}

bool TouchUIManager::IsalreadyScrolling(const UIScrollableArea& area) const {
  return std::ranges::any_of(scrollableAreas, [&area](const Ref<UIScrollableArea>& other) {
    return other && other != &area && other->IsMovingScroll();
  });
}
