/*
 * Keeps the scroll position as a fraction of the range, which is the content length less the
 * visible length, and moves content, scrollbar and listeners along with it. A press on the
 * background hooks Move into the input update; each update then follows the finger or, after the
 * release, coasts, until StopMotion unhooks it. Drag, coast and wheel pass their positions to
 * Show, which accepts places beyond the ends, whereas SetValue clamps its value and ends the
 * motion when it changes something.
 */
#include "ui/scroll/ui_scrollable_area.h"

#include "core/navigation/scene.h"
#include "engine/canvas/scroll_physics.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "ui/input/pointer_point.h"
#include "ui/input/touch_ui_item.h"
#include "ui/input/touch_ui_manager.h"
#include "ui/scroll/ui_scrollbar.h"

using engine::canvas::RubberBand, engine::canvas::SmoothDamp;

namespace {

// Serves as a speed per second and also as a distance from the end; Coast rests only when both are
// below it.
constexpr float kStopSpeed = 0.005f;
constexpr float kWheelStep = 2.5f;
constexpr float kWheelSeconds = 0.15f;
constexpr float kContentSlack = 1.01f;

}  // namespace

const ClassTable& UIScrollableArea::Class() const {
  static const ClassTable table = Describe<UIScrollableArea>("UIScrollableArea", Component::Class())
                                      .Message("SetValue", &UIScrollableArea::SetValue)
                                      .Property("Value", &UIScrollableArea::Value)
                                      .Property("ContentLength", &UIScrollableArea::ContentLength)
                                      .Property("VisibleAreaLength", &UIScrollableArea::VisibleAreaLength)
                                      .Property("IsMovingScroll", &UIScrollableArea::IsMovingScroll);
  return table;
}

void UIScrollableArea::OnEnable() {
  if (backgroundUIItem) {
    backgroundUIItem->OnDown.Add(*this, &UIScrollableArea::OnBackgroundDown);
    backgroundUIItem->OnRelease.Add(*this, &UIScrollableArea::OnBackgroundRelease);
  }
  if (scrollBar) scrollBar->OnScroll.Add(*this, &UIScrollableArea::SetValue);
  TouchUIManager::Instance().OnScrollWheelChange.Add(*this, &UIScrollableArea::OnWheel);
}

void UIScrollableArea::Start() {
  // The lengths have to be known before the bar is made, as it is set up with them.
  if (autoContentAndVisibleLength) CalculateContentAndVisibleLength(0, 0);
  if (createAutoScrollBar && !GetObject().GetInChildren<UIScrollbarExt>(Inactive::INCLUDE)) {
    auto& bar = GetObject().AddChild("AutoScrollBar").Add<UIScrollbarExt>();
    bar.InitScrollBar(visibleAreaLength, contentLength);
    scrollBar = bar;
  }
  RefreshScrollBar();
}

void UIScrollableArea::OnDisable() {
  if (backgroundUIItem) {
    backgroundUIItem->OnDown.Remove(*this);
    backgroundUIItem->OnRelease.Remove(*this);
  }
  if (scrollBar) scrollBar->OnScroll.Remove(*this);
  // The manager may already be gone here, so it is not asked for through Instance.
  if (TouchUIManager* manager = TouchUIManager::Existing()) manager->OnScrollWheelChange.Remove(*this);
  StopMotion();
  // Or the list would come back stuck beyond its end.
  if (percent != Value()) SetScrollPercentWithoutEvent(percent);
}

// Hides any pull beyond an end, so percent differing from Value() is the test for content that
// must spring back.
float UIScrollableArea::Value() const { return std::clamp(percent, 0.0f, 1.0f); }

void UIScrollableArea::SetValue(float value) {
  // A value that changes nothing raises no event, so a listener that writes the same value back
  // does not start a loop. Content pulled to 1.1 and set to 1 does count as a change.
  const float before = percent;
  SetScrollPercentWithoutEvent(value);
  if (percent == before) return;
  StopMotion();
  OnScroll.Raise(*this);
  SendScrollMessage();
}

void UIScrollableArea::SetScrollPercentWithoutEvent(float value) {
  // Callers divide by the range, which may be 0.
  percent = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
  // A glide left running would overwrite the new position at its next step.
  wheelGlide.Kill();
  if (scrollBar) scrollBar->SetScrollPercentWithoutEvent(percent);
  // The range is negative when the content is shorter than the window; the content then stays at
  // its start.
  PlaceContent(std::max(0.0f, Range() * percent));
}

// The position is taken before the lengths change. With content 10 and window 2, value 0.5 is
// position 4; if the content grows to 18, the value becomes 4 / 16 = 0.25 and nothing moves. If it
// shrinks to 5, 4 / 3 is clamped to 1, the new end.
void UIScrollableArea::SetLengths(float content, float visible) {
  const float position = Value() * std::max(Range(), 0.0f);
  contentLength = content;
  visibleAreaLength = visible;
  RefreshScrollBar();
  SetValue(Range() > 0 ? position / Range() : 0);
}

void UIScrollableArea::RefreshScrollBar() {
  if (!scrollBar) return;
  scrollBar->GetObject().SetActive(Range() > 0);
  if (Range() > 0) scrollBar->FitThumb(visibleAreaLength / contentLength);
}

// Null for a bar assigned by hand while createAutoScrollBar is off, so such a bar is neither shown
// nor hidden with the motion.
UIScrollbarExt* UIScrollableArea::AutoScrollBar() const {
  return createAutoScrollBar ? dynamic_cast<UIScrollbarExt*>(scrollBar.Get()) : nullptr;
}

float UIScrollableArea::MeasureContentLength() const {
  const Vec2 size = Scene::GetRenderBound(*contentContainer).Size();
  return (scrollAxes == Axes::XAxis ? size.x : size.y) * kContentSlack;
}

void UIScrollableArea::CalculateContentAndVisibleLength(float contentOffset, float visibleOffset) {
  const Camera* camera = Scene::FindCameraForObject(GetObject());
  if (!camera) {
    return Log::Error("UIScrollableArea.CalculateContentAndVisibleLength : Scene Camera not found");
  }
  // The lower right corner of the view. Along turns the difference into the distance to the right
  // or the bottom edge: an origin at y 3 above a bottom at -5 gives 8.
  const Vec3 corner(camera->Extents().max.x, camera->Extents().min.y, 0);
  SetLengths(MeasureContentLength() + contentOffset,
             Along(GetTransform().Position() - corner) + visibleOffset);
  if (UIScrollbarExt* bar = AutoScrollBar()) bar->UpdateScrollBar(visibleAreaLength, contentLength);
}

// Content slides left or up to reveal its end, so only x changes sign. PlaceContent is the
// inverse: position 4 is local x -4 or local y 4.
float UIScrollableArea::Along(Vec3 local) const { return scrollAxes == Axes::XAxis ? -local.x : local.y; }

// Measured against the area and not the content, which moves during the drag and would disturb its
// own measurement.
float UIScrollableArea::PointerPosition() const {
  return Along(LocalPointOf(GetObject(), backgroundUIItem->Touch().position));
}

float UIScrollableArea::ContentPosition() const {
  return Along(contentContainer->GetTransform().LocalPosition());
}

void UIScrollableArea::PlaceContent(float position) {
  if (!contentContainer) return;
  Transform& content = contentContainer->GetTransform();
  scrollAxes == Axes::XAxis ? content.SetLocalX(-position) : content.SetLocalY(position);
}

void UIScrollableArea::OnBackgroundDown() {
  // The background also goes down when a drag that had left it comes back.
  if (!allowSwipeScrolling || Range() <= 0 || (isBackgroundButtonDown && isMovingScroll)) return;
  // Move is hooked in exactly while one of these flags is set. A press that catches a coasting
  // list finds it there already, and adding it again would be wrong.
  if (!isBackgroundButtonDown && !isSwipeScrollingInProgress) {
    TouchUIManager& manager = TouchUIManager::Instance();
    manager.OnInputUpdate.Add(*this, &UIScrollableArea::Move);
    manager.RegisterScrollableArea(*this);
  }
  wheelGlide.Kill();
  pressStart = previousPointer = PointerPosition();
  // Read from the content itself, so a list caught in mid-flight or beyond an end is held where it
  // is.
  contentStart = destination = ContentPosition();
  swipeFingerId = backgroundUIItem->Touch().fingerId;
  swipeCurrVelocity = 0;
  isSwipeScrollingInProgress = false;
  isBackgroundButtonDown = true;
}

void UIScrollableArea::OnBackgroundRelease() {
  if (!std::exchange(isBackgroundButtonDown, false)) return;
  isMovingScroll = false;
  // Content caught beyond its end and let go without a drag still has to spring back. Otherwise a
  // press that never became a drag ends here, and a real drag goes on as a fling.
  if (percent != Value()) isSwipeScrollingInProgress = true;
  if (!isSwipeScrollingInProgress) StopMotion();
}

void UIScrollableArea::StopMotion() {
  if (TouchUIManager* manager = TouchUIManager::Existing()) {
    manager->OnInputUpdate.Remove(*this);
    manager->UnRegisterScrollableArea(*this);
  }
  // Has to look at the flag before it is cleared below.
  if (UIScrollbarExt* bar = AutoScrollBar(); bar && isSwipeScrollingInProgress) bar->AnimateHide();
  wheelGlide.Kill();
  isBackgroundButtonDown = isSwipeScrollingInProgress = isMovingScroll = false;
  swipeCurrVelocity = 0;
}

void UIScrollableArea::Move() {
  const float deltaTime = Clock::UnscaledDeltaTime();
  // The lengths can change during a motion, and without a range there is nothing left to follow.
  if (Range() <= 0) return StopMotion();
  isBackgroundButtonDown ? Drag(deltaTime) : Coast(deltaTime);
}

void UIScrollableArea::Drag(float deltaTime) {
  const float pointer = PointerPosition();
  // When another finger takes over, the start shifts by the jump between them. With start 1, last
  // point 3 and the new finger at 7, the start becomes 5 and the dragged way stays 2, so neither
  // content nor velocity jumps.
  if (const int finger = backgroundUIItem->Touch().fingerId; std::exchange(swipeFingerId, finger) != finger) {
    pressStart += pointer - std::exchange(previousPointer, pointer);
  }
  const float dragged = pointer - pressStart;
  if (dragged != 0 && pointer != previousPointer && deltaTime > 0) {
    // A window of length 2 allows at most 14 units per second, in either direction.
    const float limit = SWIPE_VEL_LIMIT * std::abs(visibleAreaLength);
    swipeCurrVelocity = std::clamp((pointer - previousPointer) / deltaTime, -limit, limit);
  }
  if (!isSwipeScrollingInProgress) {
    if (std::abs(dragged) <= TouchUIManager::scrollBeginThreshold()) return;
    if (TouchUIManager::Instance().IsalreadyScrolling(*this)) return;
    BeginMotion();
  }
  previousPointer = pointer;
  const float pulled = contentStart + dragged;
  // The way counts from the press, so the first step also makes up for the threshold.
  Show(limitScrollRange ? std::clamp(pulled, 0.0f, Range()) : RubberBand(pulled, Range(), visibleAreaLength));
}

void UIScrollableArea::BeginMotion() {
  isSwipeScrollingInProgress = isMovingScroll = true;
  if (UIScrollbarExt* bar = AutoScrollBar()) bar->AnimateShow();
  TouchUIManager::Instance().HandPressTo(*backgroundUIItem);
}

void UIScrollableArea::Coast(float deltaTime) {
  const auto inRange = [this](float position) { return std::clamp(position, 0.0f, Range()); };
  float position = destination;
  // A frame of 0.02 seconds leaves 96% of the speed. The lower bound keeps a frame longer than
  // half a second from reversing it.
  swipeCurrVelocity *= std::max(1 - SCROLLDAMPING * deltaTime, 0.0f);
  if (position == inRange(position)) {
    position += swipeCurrVelocity * deltaTime;
  } else {
    position = SmoothDamp(position, inRange(position), swipeCurrVelocity, BOUNCEBACKTIME, deltaTime);
  }
  // The spring is also slow where it turns round, far beyond the end.
  const bool isAtRest =
      std::abs(swipeCurrVelocity) < kStopSpeed && std::abs(position - inRange(position)) < kStopSpeed;
  // With hard limits a fling that runs past an end stops on it at once and never reaches the
  // spring.
  if (isAtRest || (limitScrollRange && position != inRange(position))) {
    position = inRange(position);
    StopMotion();
  }
  Show(position);
}

// Leaves the motion running, unlike SetValue, which would end a drag at its first step. The
// destination is stored even if nothing changes, because Coast continues from it.
void UIScrollableArea::Show(float position) {
  destination = position;
  if (Range() <= 0 || position / Range() == percent) return;
  percent = position / Range();
  PlaceContent(position);
  if (scrollBar) scrollBar->SetScrollPercentWithoutEvent(percent);
  OnScroll.Raise(*this);
  SendScrollMessage();
}

void UIScrollableArea::OnWheel(float notches) {
  if (!allowScrollWheel || Range() <= 0 || isBackgroundButtonDown) return;
  const BoxCollider* front = BoxCollider::At(engine::Input::MousePosition());
  // Only the area that holds the frontmost collider under the mouse reacts, so a list behind it
  // stays still.
  if (!front || front->GetObject().GetInParents<UIScrollableArea>() != this) return;

  // Notches during a glide add up from its goal, not from where the content is: from 5, two
  // notches of -1 lead to 7.5 and then 10. The goal is read before StopMotion ends the glide.
  const float from = wheelGlide.IsActive() ? wheelGoal : ContentPosition();
  StopMotion();
  wheelGoal = std::clamp(from - notches * kWheelStep, 0.0f, Range());
  wheelGlide = tween::Between(*this, ContentPosition(), wheelGoal, kWheelSeconds,
                              [this](float position) { Show(position); });
}

void UIScrollableArea::SendScrollMessage() {
  if (SendMessageOnScrollMethodName.empty() || !backgroundUIItem) return;
  if (Object* target = backgroundUIItem->sendMessageTarget.Get()) {
    target->SendMessage(SendMessageOnScrollMethodName, *this);
  }
}
