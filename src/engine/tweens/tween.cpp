/*
 * Holds the list of playing timelines and the handles that reach into it. A handle has only a weak
 * pointer: its setters lock it, change the timeline if that is still alive and return a handle for
 * chaining. Play adds to the list, and Advance moves each timeline on by the frame's time and then
 * removes those that have ended. Killing merely sets a flag, so the list keeps its shape while
 * callbacks run.
 */
#include "engine/tweens/tween.h"

#include <algorithm>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/time/clock.h"
#include "engine/tweens/timeline.h"

namespace engine {
namespace {

using Timelines = std::vector<std::shared_ptr<Timeline>>;

// In the order of creation.
PerRun<Timelines> playing;

// A nested tween is stepped by its sequence; stepping it here too would move it twice.
bool IsPlaying(const Timeline& timeline) { return timeline.IsAlive() && !timeline.isNested; }

// Returns handles instead of visiting the list, because completing a tween runs callbacks that may
// add to the list.
template <class Matches>
std::vector<Tween> Select(Matches matches) {
  std::vector<Tween> selected;
  for (const auto& timeline : *playing) {
    if (IsPlaying(*timeline) && matches(*timeline)) selected.emplace_back(timeline);
  }
  return selected;
}

std::vector<Tween> WithKey(std::string_view id) {
  // Tweens without an id have an empty one, so an empty key must match nothing.
  return Select([id](const Timeline& timeline) { return !id.empty() && timeline.id == id; });
}

std::vector<Tween> WithKey(const Tracked& target) {
  return Select([&target](const Timeline& timeline) { return timeline.target == &target; });
}

template <class Change>
Tween Configure(const std::weak_ptr<Timeline>& handle, Change change) {
  const auto timeline = handle.lock();
  if (timeline && timeline->IsAlive()) change(*timeline);
  return Tween(timeline);
}

// The handle is taken by value: the coroutine keeps its own copy, as the caller's may be gone by
// the next frame.
Routine WaitWhileActive(Tween tween) {
  while (tween.IsActive()) co_await NextFrame{};
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
  return Configure(timeline, [&](Timeline& t) { t.easing = {ease, overshoot, period}; });
}

Tween Tween::SetDelay(float seconds) const {
  return Configure(timeline, [&](Timeline& t) { t.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, Loop kind) const {
  return Configure(timeline, [&](Timeline& t) {
    // A count of 0 plays once, since the timeline counts at least one pass.
    t.loops = count;
    t.loopKind = kind;
  });
}

Tween Tween::SetId(std::string id) const {
  return Configure(timeline, [&](Timeline& t) { t.id = std::move(id); });
}

Tween Tween::SetTarget(const Tracked& target) const {
  return Configure(timeline, [&](Timeline& t) { t.target = &target; });
}

Tween Tween::SetRelative() const {
  return Configure(timeline, [](Timeline& t) { t.isRelative = true; });
}

Tween Tween::From() const {
  // Takes effect at once, and for a value tween this reads the start value. SetRelative therefore
  // has to come before it.
  return Configure(timeline, [](Timeline& t) { t.Reverse(); });
}

Tween Tween::IgnoreTimeScale() const {
  return Configure(timeline, [](Timeline& t) { t.ignoresTimeScale = true; });
}

Tween Tween::OnStart(Action action) const {
  return Configure(timeline, [&](Timeline& t) { t.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  return Configure(timeline, [&](Timeline& t) { t.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Configure(timeline, [&](Timeline& t) { t.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
  const auto alive = timeline.lock();
  return alive && alive->IsAlive();
}

void Tween::Kill() const {
  Configure(timeline, [](Timeline& t) { t.isKilled = true; });
}

void Tween::Complete(Callbacks callbacks) const {
  Configure(timeline, [&](Timeline& t) {
    // The total includes the delay, so a tween that is still waiting begins and ends within this
    // call.
    if (!t.IsEndless()) t.Seek(t.TotalDuration(), callbacks);
  });
}

Routine Tween::WaitForEnd() const { return WaitWhileActive(*this); }

void Tweens::Kill(std::string_view id) {
  for (const Tween& tween : WithKey(id)) tween.Kill();
}

void Tweens::Kill(const Tracked& target) {
  for (const Tween& tween : WithKey(target)) tween.Kill();
}

void Tweens::Complete(std::string_view id, Callbacks callbacks) {
  for (const Tween& tween : WithKey(id)) tween.Complete(callbacks);
}

void Tweens::Complete(const Tracked& target, Callbacks callbacks) {
  for (const Tween& tween : WithKey(target)) tween.Complete(callbacks);
}

void Tweens::CompleteAll(Callbacks callbacks) {
  for (const Tween& tween : Select([](const Timeline&) { return true; })) tween.Complete(callbacks);
}

bool Tweens::IsTweening(std::string_view id) { return !WithKey(id).empty(); }
bool Tweens::IsTweening(const Tracked& target) { return !WithKey(target).empty(); }

Tween Tweens::Play(std::shared_ptr<Timeline> timeline) {
  // The list owns the timeline; the caller gets only a weak handle.
  return Tween(playing->emplace_back(std::move(timeline)));
}

// A tween that a callback makes has its first step in the next frame.
void Tweens::Advance() {
  Timelines& all = *playing;
  // The count is taken before the loop, so tweens added by callbacks wait for the next frame.
  // Indices stay valid when the list grows, where iterators would not.
  for (size_t i = 0, count = all.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): it grows
    Timeline& timeline = *all[i];
    if (!IsPlaying(timeline)) continue;
    timeline.elapsed += timeline.ignoresTimeScale ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
    try {
      timeline.Seek(timeline.elapsed, Callbacks::ALL);
    } catch (const std::exception& failure) {
      // A failing tween ends alone, and the others still get their step.
      timeline.isKilled = true;
      ReportFailure(failure);
    }
  }
  // Also lets go of tweens that were put into a sequence. It waits until after the loop, as
  // erasing earlier would shift the indices.
  std::erase_if(all, [](const auto& timeline) { return !IsPlaying(*timeline); });
}

void Tweens::KillAll() {
  // Runs no callbacks; the entries leave the list at the end of the next Advance.
  for (const auto& timeline : *playing) timeline->isKilled = true;
}

}  // namespace engine
