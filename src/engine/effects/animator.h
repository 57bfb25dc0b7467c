#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/tweens/ease.h"

namespace engine {

// A value at a time, and the ease by which it is reached from the key before.
struct KeyFrame {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;
};

// The value between the keys, which are in order of time; beyond them, that of the nearest.
float Sample(float time, std::initializer_list<KeyFrame> keys);

struct AnimationClip {
  std::string name;
  float length = 1;
  // Puts the objects as they are that many seconds into the clip.
  std::function<void(float time)> pose;
  bool loops = false;
};

// Plays one of its clips at a time, each started by the trigger of its name.
class Animator final : public Component {
 public:
  const ClassTable& Class() const override;

  Animator& AddClip(AnimationClip clip);
  // This one starts whenever the animator is enabled.
  Animator& AddDefaultClip(AnimationClip clip);
  const std::vector<AnimationClip>& Clips() const { return clips; }

  // Starts the clip now or, on an animator that is not active, when it next is.
  void SetTrigger(std::string_view name);
  // Takes back a trigger that is still waiting.
  void ResetTrigger(std::string_view name);
  // Of the clip that plays or played last, at normal speed; 0 without one.
  float CurrentLength() const;
  bool IsPlaying() const { return isPlaying; }

  float speed = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { isPlaying = false; }
  void Update() override;
  void Play(int clip);

  std::vector<AnimationClip> clips;
  int defaultClip = -1, waitingClip = -1, currentClip = -1;
  float time = 0;
  bool isPlaying = false;
};

}  // namespace engine
