/*
 * Runs clips by handing each pose function the time within the clip. Triggers and the default clip
 * go through Play, which starts at time 0; Update then advances the time until the clip ends. A
 * trigger on an inactive animator waits in waitingClip for OnEnable.
 */
#include "engine/effects/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/objects/describe.h"
#include "engine/objects/object.h"
#include "engine/time/clock.h"

namespace engine {

float Sample(float time, std::initializer_list<KeyFrame> keys) {
  // Finds the first key later than the time. With keys at 0, 1 and 3, time 1.5 lies 0.5 into a
  // span of 2. A time equal to a key counts as past it, so the span is never 0.
  const KeyFrame* next = std::ranges::upper_bound(keys, time, {}, &KeyFrame::time);
  if (next == keys.begin()) return keys.size() == 0 ? 0 : next->value;
  const KeyFrame& last = next[-1];
  if (next == keys.end()) return last.value;
  return glm::mix(last.value, next->value, Easing{next->ease}.At(time - last.time, next->time - last.time));
}

const ClassTable& Animator::Class() const {
  static const ClassTable table =
      Describe<Animator>("Animator", Component::Class()).Property("speed", &Animator::speed);
  return table;
}

Animator& Animator::AddClip(AnimationClip clip) {
  clips.push_back(std::move(clip));
  return *this;
}

Animator& Animator::AddDefaultClip(AnimationClip clip) {
  // The index the clip is about to get, so it must be read before AddClip.
  defaultClip = static_cast<int>(clips.size());
  AddClip(std::move(clip));
  if (IsActiveAndEnabled()) Play(defaultClip);
  return *this;
}

void Animator::SetTrigger(std::string_view name) {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  if (found == clips.end()) return Log::Error("'{}' has no animation '{}'", GetObject().Name(), name);
  const auto clip = static_cast<int>(found - clips.begin());
  if (IsActiveAndEnabled()) return Play(clip);
  waitingClip = clip;
}

void Animator::ResetTrigger(std::string_view name) {
  if (waitingClip >= 0 && clips[waitingClip].name == name) waitingClip = -1;
}

float Animator::CurrentLength() const { return currentClip < 0 ? 0 : clips[currentClip].length; }

void Animator::OnEnable() {
  // A waiting trigger replaces the default clip for this one start and is used up.
  const int clip = waitingClip >= 0 ? std::exchange(waitingClip, -1) : defaultClip;
  if (clip >= 0) Play(clip);
}

void Animator::Play(int clip) {
  currentClip = clip;
  time = 0;
  isPlaying = true;
  // Poses at once, so the objects don't keep their old pose until the next update.
  if (clips[clip].pose) clips[clip].pose(0);
}

void Animator::Update() {
  if (!isPlaying) return;
  const AnimationClip& clip = clips[currentClip];
  time += Clock::DeltaTime() * speed;
  // In a loop of length 2, time 2.3 becomes 0.3.
  if (clip.loops && clip.length > 0) time = std::fmod(time, clip.length);
  // Set before the pose runs, so a pose that starts another clip leaves that one playing. The
  // clamp below makes a finished clip end exactly on its last pose.
  isPlaying = time < clip.length;
  if (clip.pose) clip.pose(std::min(time, clip.length));
}

}  // namespace engine
