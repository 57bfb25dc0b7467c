/*
 * Brings popups in and out, either by sliding the panel across the view or by a short pulse of its
 * scale over a dimming background. The base class turns the callback of an animation into a
 * routine that can be awaited. Each show or close goes through Restart, which kills the one before
 * it and counts the new one, and a show ends in FinishShow, which checks that the panel has come
 * home. Awake has to run first, since it records the home position and the view size the others
 * measure by.
 */
#include "ui/animation/popup_animation.h"

#include "core/tasks/task_manager.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kElasticAmplitude = 0.8f;
// A panel that ends farther from home than this share of the view's diagonal has not arrived yet.
constexpr float kArrivalTolerance = 0.1f;
constexpr float kDimSeconds = 0.15f;
constexpr Color kDimmed = kBlack.WithAlpha(0.784f);
constexpr Color kUndimmed = kBlack.WithAlpha(0);

}  // namespace

// The panel must stand at its home position at this moment. The view size is read once, so a later
// change of the view is not followed here.
void PopupAnimationBase::Awake() {
  screenSize = GetScreenSize();
  originalPos = target->GetTransform().LocalPosition();
}

Vec2 PopupAnimationBase::GetScreenSize() const { return cam->ViewSize(); }

Routine PopupAnimationBase::CoShowAnimation() { return CoAnimate(&PopupAnimationBase::AnimateShow); }
Routine PopupAnimationBase::CoHideAnimation() { return CoAnimate(&PopupAnimationBase::AnimateClose); }

// Runs on the task runner, so it may outlive the popup. It also ends when its animation is superseded: the
// navigator would otherwise wait for ever and refuse to close any popup.
Routine PopupAnimationBase::CoAnimate(void (PopupAnimationBase::*animate)(Action)) {
  const Ref self(this);
  // Shared with the callback, because the sequence may still hold that after this routine has
  // ended.
  const auto isDone = std::make_shared<bool>(false);
  (this->*animate)([isDone] { *isDone = true; });
  // Read after the animation has started, because Restart raises the count inside that call. If it
  // goes from 3 to 4, the loop waits while it is 4; a 3 read beforehand would end the wait at
  // once.
  const int animation = startedCount;
  while (!*isDone && self && self->startedCount == animation) co_await NextFrame{};
}

// The id comes from the instance, so other popups keep their animations. Raising the count is what
// releases a CoAnimate still waiting for the killed sequence, whose callback it can no longer rely
// on.
Sequence PopupAnimationBase::Restart() {
  const std::string id = std::to_string(InstanceId());
  Tweens::Kill(id);
  ++startedCount;
  const Sequence sequence(*this);
  sequence.SetId(id);
  return sequence;
}

void PopupAnimationBase::FinishShow(const Action& onComplete) const {
  const float distance = glm::distance(target->GetTransform().LocalPosition(), originalPos);
  // For a view of 16 by 12 the diagonal is 20, so a panel more than 2 units from home counts as
  // displaced and its callback is put off longer.
  const bool isDisplaced = distance > kArrivalTolerance * glm::length(screenSize);
  if (isDisplaced) Log::Info("FIXME : PopupAnimation Wait 2 frame");
  if (onComplete) TaskManager::DoNextFrame(onComplete, isDisplaced ? 2 : 0);
}

const ClassTable& PopupAnimation::Class() const {
  static const ClassTable table = Describe<PopupAnimation>("PopupAnimation", Component::Class())
                                      .Property("ShowDirection", &PopupAnimation::showDirection)
                                      .Property("CloseDirection", &PopupAnimation::closeDirection)
                                      .Property("ShowDuration", &PopupAnimation::showDuration)
                                      .Property("CloseDuration", &PopupAnimation::closeDuration)
                                      .Property("ShowEase", &PopupAnimation::showEase)
                                      .Property("CloseEase", &PopupAnimation::closeEase);
  return table;
}

void PopupAnimation::AnimateShow(Action onComplete) {
  if (bg) bg->SetActive(true);
  const Sequence sequence = Restart();
  Transform& panel = target->GetTransform();
  // The slide ends where the panel stands when it is built, and a killed animation may have left
  // it halfway, so it goes home first.
  panel.SetLocalPosition(originalPos);
  if (const std::optional<Vec3> ahead = Destination(showDirection)) {
    // A direction names the way the panel travels, so a show starts on the opposite side: UP in a
    // view 10 high starts at y -10 and rises. A random destination serves as the start as it is,
    // since any side will do.
    const Vec3 start = showDirection == DIRECTION::RANDOM ? *ahead : -*ahead;
    sequence.Append(tween::LocalMove(panel, start, showDuration)
                        .From()
                        .SetEase(showEase, kElasticAmplitude, AdjustedShowTime()));
  }
  sequence.OnComplete([this, onComplete] { FinishShow(onComplete); });
}

// The background goes at once, before the panel has moved. The slide starts from wherever the
// panel stands, even in the middle of a show.
void PopupAnimation::AnimateClose(Action onComplete) {
  if (bg) bg->SetActive(false);
  const Sequence sequence = Restart();
  if (const std::optional<Vec3> end = Destination(closeDirection)) {
    sequence.Append(tween::LocalMove(target->GetTransform(), *end, closeDuration)
                        .SetEase(closeEase, kElasticAmplitude, AdjustedCloseTime()));
  }
  sequence.OnComplete(std::move(onComplete));
}

std::optional<Vec3> PopupAnimation::Destination(DIRECTION direction) const {
  const float distance = screenSize.y;
  switch (direction) {
    case DIRECTION::UP:
      return Vec3(0, distance, 0);
    case DIRECTION::DOWN:
      return Vec3(0, -distance, 0);
    case DIRECTION::LEFT:
      return Vec3(-distance, 0, 0);
    case DIRECTION::RIGHT:
      return Vec3(distance, 0, 0);
    case DIRECTION::RANDOM:
      return GetRandomDestination();
    case DIRECTION::NONE:
      break;
  }
  return std::nullopt;
}

Vec3 PopupAnimation::GetRandomDestination() const {
  constexpr std::array<Vec2, 4> directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  // The product is taken per component: a view of 16 by 10 gives 10 up or down, or 16 to either
  // side.
  return {directions[Random::Shared().Below(directions.size())] * screenSize, 0};
}

const ClassTable& PopupScaleAnimation::Class() const {
  static const ClassTable table = Describe<PopupScaleAnimation>("PopupScaleAnimation", Component::Class());
  return table;
}

Renderer* PopupScaleAnimation::Background() const { return bg ? bg->Get<Renderer>() : nullptr; }

void PopupScaleAnimation::AnimateShow(Action onComplete) {
  if (bg) bg->SetActive(true);
  if (Renderer* background = Background()) {
    background->SetColor(kUndimmed);
    // Runs outside the sequence, so the pulse of the panel starts together with the dimming and
    // does not wait for it.
    tween::Tint(*background, kDimmed, kDimSeconds);
  }
  target->SetActive(true);
  Transform& panel = target->GetTransform();
  // A pulse that was killed halfway may have left another scale behind.
  panel.SetLocalScale(1);
  Restart()
      .Append(tween::Scale(panel, 1.02f, 0.15f))
      .Append(tween::Scale(panel, 0.995f, 0.1f))
      .Append(tween::Scale(panel, 1, 0.05f))
      .OnComplete([this, onComplete] { FinishShow(onComplete); });
}

// The panel vanishes at once and only the background takes time to clear. The background object
// stays active, at zero alpha.
void PopupScaleAnimation::AnimateClose(Action onComplete) {
  const Sequence sequence = Restart();
  target->SetActive(false);
  if (Renderer* background = Background()) sequence.Append(tween::Tint(*background, kUndimmed, kDimSeconds));
  sequence.OnComplete(std::move(onComplete));
}
