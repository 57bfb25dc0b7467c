/*
 * Drives a sliding handle from touch events, polling and tweens. Awake measures handle and plate;
 * ButtonDown starts the hold, and Update then compares the finger with where the drag began and
 * with the plate's middle. A change goes through Switch, which slides the handle and tints the
 * plate, and RestHandle anchors the handle at its new end. A separate routine widens and narrows
 * the handle meanwhile.
 */
#include "ui/widgets/ios_switch.h"

#include "core/navigation/scene.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "platform/diagnostics/debugger.h"
#include "ui/sprites/sliced_sprite.h"

namespace {

constexpr const char* kSlideId = "iOSSwitch";
constexpr float kLeastDrag = 0.3f;
constexpr float kWidening = 1.2f;
constexpr float kNarrowingSlowness = 8;

}  // namespace

const ClassTable& IOSSwitch::Class() const {
  static const ClassTable table = Describe<IOSSwitch>("IOSSwitch", Component::Class())
                                      .Message("Switch", &IOSSwitch::Switch)
                                      .Property("IsOn", &IOSSwitch::IsOn);
  return table;
}

void IOSSwitch::InitData() {
  const float handleWidth = Scene::GetRenderBound(handler->GetObject()).Width();
  const float plateWidth = Scene::GetRenderBound(bgBack->GetObject()).Width();
  handlerPos = handler->GetTransform().LocalPosition();
  // Goal of a slide, for the anchor the handle had at the end it leaves. With a plate 4 wide, a
  // handle 2 wide and an offset of 0.1 this is -0.2: switching on moves the handle's left edge
  // from -1.9 to -0.2.
  handlerWidePosX = plateWidth - 2 * handleWidth - 2 * std::abs(handlerOffsetX);
  // Resting place of the outer edge. The same numbers give 1.9, just inside the plate's end at 2;
  // this holds because the handle is half the plate.
  handlerSmallPosX = plateWidth - handleWidth - handlerOffsetX;
  bgFront->GetObject().SetActive(showOffScaleTween);
  tweenStartingScale = tweenTargetScale = handlerSmallSize = handler->Dimensions();
  handlerWideSize = handlerSmallSize * Vec2(kWidening, 1);
}

void IOSSwitch::OnEnable() {
  if (TouchUIItem* item = Item()) {
    item->OnDown.Add(*this, &IOSSwitch::ButtonDown);
    Event<>& endOfHold = useOnReleaseInsteadOfOnUp ? item->OnRelease : item->OnUp;
    if (canButtonBeHeldDown) endOfHold.Add(*this, &IOSSwitch::ButtonUp);
  }
  isPressed = internalTweenInProgress = false;
  startTouchPos.reset();
  handler->SetDimensions(handlerSmallSize);
}

void IOSSwitch::ChooseCamera() {
  if (useOnOverlay) {
    cam = Scene::TopOverlayCamera();
    Debugger::Assert(cam != nullptr, "You don't have Overlay Camera.");
  } else if (Scene::CurrentPopup()) {
    cam = Scene::PopupCamera();
  } else {
    cam = Scene::CurrentScene() ? Scene::SceneCamera() : Camera::Showing(GetObject());
  }
}

void IOSSwitch::TrackingTouchForSwitch() {
  if (!isPressed) return;
  if (const SWITCH_STATE state = GetSwitchState(); state != SWITCH_STATE::NOTHING) {
    SetIsOn(state == SWITCH_STATE::ON);
  }
}

IOSSwitch::SWITCH_STATE IOSSwitch::GetSwitchState() {
  if (!cam) ChooseCamera();
  if (!cam) return SWITCH_STATE::NOTHING;
  const Vec2 finger = cam->ScreenToWorld(engine::Input::MousePosition());
  // Recorded on the first poll of a hold, so that frame measures no movement.
  if (!startTouchPos) startTouchPos = finger;
  const float middle = GetTransform().Position().x;
  // Distance only tells a drag from a tap; the side of the middle picks the state. With the middle
  // at 0, a drag from 1 to 0.5 still means ON.
  if (std::abs(finger.x - startTouchPos->x) <= kLeastDrag || finger.x == middle) return SWITCH_STATE::NOTHING;

  // The click that ends this drag must not switch once more.
  if (auto* item = handler->GetObject().Get<TouchUIItem>()) item->sendMessageTarget = nullptr;
  return finger.x > middle ? SWITCH_STATE::ON : SWITCH_STATE::OFF;
}

void IOSSwitch::SetIsOn(bool value) {
  // A held finger is polled each frame, so a change refused during a slide is tried again after
  // it.
  if (!tweener.IsActive() && value != isOn) Switch();
}

void IOSSwitch::Switch() {
  isOn = !isOn;
  AnimateSwitchHandler(isOn);
}

void IOSSwitch::InitWithOnState(bool enable) {
  tweener.Complete();
  // Starting from the opposite state makes SetIsOn switch even when nothing changes, so the
  // handle's place, anchor and tint are set again.
  isOn = !enable;
  SetIsOn(enable);
  AnimateBgFrontToDownSize(enable);
  Tweens::Complete(kSlideId);
}

void IOSSwitch::AnimateSwitchHandler(bool on) {
  const Vec3 goal(on ? handlerWidePosX : -handlerWidePosX, handlerPos.y, handlerPos.z);
  tweener =
      Sequence(*this)
          .Append(
              tween::LocalMove(handler->GetTransform(), goal, handlerMovingTweenSec).SetEase(Ease::InOutQuad))
          .SetId(kSlideId)
          .OnStart([this] { FixHandlerColliderBounds(); })
          .OnComplete([this, on] { RestHandle(on); });
  // Not part of the sequence, so completing the slide by its id leaves this fade running.
  tween::Tint(*bgBack, on ? bgBackOnColor : bgBackOffColor, 0.15f).SetEase(Ease::InOutQuad);
}

// Anchored at the plate's end, the handle widens towards the middle.
void IOSSwitch::RestHandle(bool on) {
  handler->SetAnchor(on ? SpriteAnchor::MiddleRight : SpriteAnchor::MiddleLeft);
  handler->GetTransform().SetLocalPosition(
      {on ? handlerSmallPosX : -handlerSmallPosX, handlerPos.y, handlerPos.z});
  FixHandlerColliderBounds();
}

void IOSSwitch::FixHandlerColliderBounds() {
  BoxCollider* collider = handler->GetObject().Get<BoxCollider>();
  if (!collider) return;
  // Bounds follow the anchor while the collider's centre is relative to the handle: anchored right
  // and 2 wide, the centre lies at -1.
  collider->center = {handler->Bounds().Center() - Vec2(handler->GetTransform().Position()), 0};
  // Or the item would put the collider back on the other side at its next release.
  if (auto* item = handler->GetObject().Get<TouchUIItem>()) item->UpdateDefaultColliderSize();
}

void IOSSwitch::AnimateBgFrontToDownSize(bool state) {
  if (showOffScaleTween) tween::Scale(bgFront->GetTransform(), state ? 0 : 1, 0.3f).SetEase(Ease::OutQuad);
}

void IOSSwitch::ButtonDown() {
  isPressed = true;
  handler->SetDimensions(handlerSmallSize);
  ResizeHandle(handlerWideSize, handlerScaleTweenSec);
  AnimateBgFrontToDownSize(true);
}

void IOSSwitch::ButtonUp() {
  isPressed = false;
  startTouchPos.reset();
  FixHandlerColliderBounds();
  // Gives back the target that GetSwitchState cleared, or later clicks would send no message.
  if (auto* item = handler->GetObject().Get<TouchUIItem>()) item->sendMessageTarget = GetObject();
  ResizeHandle(handlerSmallSize, kNarrowingSlowness * handlerScaleTweenSec);
  if (resizeSeconds <= 0) RestHandle(isOn);
  if (!isOn) AnimateBgFrontToDownSize(false);
}

// A resize that is under way goes on towards the new size, with the time that it has had.
void IOSSwitch::ResizeHandle(Vec2 size, float seconds) {
  resizeSeconds = seconds;
  if (seconds <= 0) return handler->SetDimensions(size);
  tweenStartingScale = handler->Dimensions();
  tweenTargetScale = size;
  // A running routine reads these fields each frame and turns to the new goal, so no second one is
  // started.
  if (!std::exchange(internalTweenInProgress, true)) StartRoutine(ScaleTween());
}

Routine IOSSwitch::ScaleTween() {
  for (float elapsed = 0; elapsed < resizeSeconds; elapsed += Clock::UnscaledDeltaTime()) {
    handler->SetDimensions(glm::mix(tweenStartingScale, tweenTargetScale, elapsed / resizeSeconds));
    co_await NextFrame{};
  }
  handler->SetDimensions(tweenTargetScale);
  internalTweenInProgress = false;
  // The flag is already clear, so this can start a new routine; the size test ends the chain once
  // the handle is narrow.
  if (!canButtonBeHeldDown && tweenTargetScale != handlerSmallSize)
    ResizeHandle(handlerSmallSize, resizeSeconds);
}
