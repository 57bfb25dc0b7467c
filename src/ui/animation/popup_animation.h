#pragma once

#include "core/navigation/handlers.h"
#include "engine/prelude.h"

// What the two popup animations share: a panel that comes and goes, a background behind it, and routines
// that last as long as the animation does, also when another one takes its place.
class PopupAnimationBase : public Component, public IAnimationHandler {
 public:
  Routine CoShowAnimation() override;
  Routine CoHideAnimation() override;

  // Each stops the running animation, whose callback is then never called.
  virtual void AnimateShow(Action onComplete) = 0;
  virtual void AnimateClose(Action onComplete) = 0;

  // The world size of the camera's view.
  Vec2 GetScreenSize() const;

  Ref<Camera> cam;
  Ref<Object> target;
  Ref<Object> bg;

 protected:
  void Awake() override;
  Sequence Restart();
  void FinishShow(const Action& onComplete) const;

  Vec3 originalPos{0};
  Vec2 screenSize{0};

 private:
  Routine CoAnimate(void (PopupAnimationBase::*animate)(Action));

  int startedCount = 0;
};

enum class DIRECTION { NONE, UP, DOWN, LEFT, RIGHT, RANDOM };

// Slides a popup's panel in from beyond the view, and out again.
class PopupAnimation final : public PopupAnimationBase {
 public:
  const ClassTable& Class() const override;

  void AnimateShow(Action onComplete) override;
  void AnimateClose(Action onComplete) override;
  Vec3 GetRandomDestination() const;

  // The periods of the elastic eases.
  float AdjustedShowTime() const { return showDuration * timeAdjustment; }
  float AdjustedCloseTime() const { return closeDuration + closeDuration * timeAdjustment; }

  DIRECTION showDirection = DIRECTION::NONE;
  DIRECTION closeDirection = DIRECTION::NONE;
  float showDuration = 0.7f;
  float closeDuration = 0.3f;
  Ease showEase = Ease::OutElastic;
  Ease closeEase = Ease::InElastic;

 private:
  static constexpr float timeAdjustment = 0.625f;

  std::optional<Vec3> Destination(DIRECTION direction) const;
};

// Darkens the background and gives the panel a small pop; on closing, the panel is gone at once.
class PopupScaleAnimation final : public PopupAnimationBase {
 public:
  const ClassTable& Class() const override;

  void AnimateShow(Action onComplete) override;
  void AnimateClose(Action onComplete) override;

 private:
  Renderer* Background() const;
};
