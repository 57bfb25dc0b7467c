#pragma once

#include "engine/input/pointer.h"
#include "engine/prelude.h"

class CrossPromotion;

// Holds one promotion: it answers presses, reports when the promotion has been seen, and turns a finished
// tap into a click.
class CrossPromotionFrame : public Component, public engine::PointerHandler {
 public:
  const ClassTable& Class() const override;

  CrossPromotion* CurCP() const { return _curCP.Get(); }
  void SetCurCP(CrossPromotion* promotion);

  virtual void SetLocalScale(Vec3 scale) = 0;
  virtual bool CanImpress() const { return true; }
  void RevokeClick();

  float tweenDuration = 1;

 protected:
  static constexpr float kTapMargin = 1.1f, kPressedScale = 0.9f;

  BoxCollider& Collider() const;

  Vec3 onUpScale{1};
  Vec3 onDownScale{kPressedScale};

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;

  void FollowPointer();
  void ShowPress(bool isDown);

  Ref<CrossPromotion> _curCP;
  bool isPress = false;
  bool isMouseover = false;
};

class CP_FrameRolling final : public CrossPromotionFrame {
 public:
  const ClassTable& Class() const override;
  void SetLocalScale(Vec3 scale) override;
};

// A place in the strip. Its scale is its size, in the strip's pixels.
class CP_FrameLineup final : public CrossPromotionFrame {
 public:
  const ClassTable& Class() const override;
  void SetLocalScale(Vec3 scale) override;
  bool CanImpress() const override;

  bool IsVisibleFrom(const Camera& camera) const { return CornersInView(camera) > 0; }
  bool IsFullyVisibleFrom(const Camera& camera) const { return CornersInView(camera) == 4; }

 private:
  int CornersInView(const Camera& camera) const;

  Rect rect;
};

// Lets a drag move the strip's content sideways. It stands on the content.
class CP_LineupStrip final : public Component, public engine::DragHandler {
 public:
  const ClassTable& Class() const override;

  // How far the content can move to the left, in pixels.
  float range = 0;

 private:
  void OnDrag(const engine::PointerEvent& event) override;
};
