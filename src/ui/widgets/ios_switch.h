#pragma once

#include "ui/input/touch_ui_item.h"

class SlicedSprite;

// An on/off switch: a handle that slides over a coloured plate. A sideways drag works it, and so does the
// message "Switch". The handle is to be half as wide as the plate.
class IOSSwitch final : public UIItemControl {
 public:
  enum class SWITCH_STATE { NOTHING, ON, OFF };

  const ClassTable& Class() const override;

  bool IsOn() const { return isOn; }
  // Ignored while the handle slides.
  void SetIsOn(bool value);
  void Switch();
  // Puts the handle there at once.
  void InitWithOnState(bool enable);

  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
  // Takes effect at the next enable.
  void InternalSetUseOnReleaseInsteadOfOnUp(bool value) { useOnReleaseInsteadOfOnUp = value; }

  // Otherwise the handle narrows again as soon as it has widened.
  bool canButtonBeHeldDown = true;
  Ref<Sprite> bgFront, bgBack;
  // The handle, with a touch item and a collider.
  Ref<SlicedSprite> handler;
  Color bgBackOffColor{0.5f, 0.5f, 0.5f, 1};
  Color bgBackOnColor = Color::Bytes(76, 215, 100);
  // The front plate shows, and shrinks away while the switch is held or on.
  bool showOffScaleTween = true;
  bool useOnOverlay = false;
  float handlerMovingTweenSec = 0.2f;
  float handlerOffsetX = 0.1f;
  // Of the widening; narrowing takes eight times as long.
  float handlerScaleTweenSec = 0.05f;

 private:
  void Awake() override { InitData(); }
  void OnEnable() override;
  void Start() override { ChooseCamera(); }
  void Update() override { TrackingTouchForSwitch(); }

  void InitData();
  void ChooseCamera();
  void TrackingTouchForSwitch();
  SWITCH_STATE GetSwitchState();
  void ButtonDown();
  void ButtonUp();
  void AnimateSwitchHandler(bool on);
  void AnimateBgFrontToDownSize(bool state);
  void RestHandle(bool on);
  void FixHandlerColliderBounds();
  void ResizeHandle(Vec2 size, float seconds);
  Routine ScaleTween();

  bool useOnReleaseInsteadOfOnUp = true;
  bool isOn = false;
  bool isPressed = false;
  Ref<Camera> cam;
  // The finger's place in the world when the hold began.
  std::optional<Vec2> startTouchPos;
  Tween tweener;
  Vec3 handlerPos{0};
  float handlerWidePosX = 0, handlerSmallPosX = 0;
  Vec2 handlerSmallSize{0}, handlerWideSize{0};

  bool internalTweenInProgress = false;
  float resizeSeconds = 0;
  Vec2 tweenStartingScale{0}, tweenTargetScale{0};
};
