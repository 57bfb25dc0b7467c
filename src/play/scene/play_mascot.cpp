/*
 * Shows a resting mood and plays short reactions over it. Applaud and Wince both start through
 * BeginReaction, which ends the reaction under way, and each finishes in Rest, which brings back
 * the pose of the current mood.
 */
#include "play/scene/play_mascot.h"

#include "engine/render/sprite.h"

namespace {

constexpr int kComboWorthCheering = 3;

const char* SpriteOf(PlayMascot::Mood mood) {
  // In the order of Mood, whose value is the index. A new mood needs its sprite at the same place.
  constexpr std::array kPoses{"wobba_idle", "wobba_sad", "wobba_cheer"};
  return kPoses.at(static_cast<size_t>(mood));
}

}  // namespace

const ClassTable& PlayMascot::Class() const {
  static const ClassTable table = Describe<PlayMascot>("PlayMascot", Component::Class());
  return table;
}

void PlayMascot::SetMood(Mood value) {
  mood = value;
  // Killed before the pose is reset, or the old tween would go on moving the body.
  reaction.Kill();
  Rest();
}

void PlayMascot::Applaud(int combo) {
  Transform& place = body->GetTransform();
  // A combo of 3 gives a hop of 0.7 and a tilt of -8.4 degrees. From 5 on the hop stays at 1.
  const float height = 0.25f + 0.15f * static_cast<float>(std::clamp(combo, 0, 5));
  BeginReaction(combo >= kComboWorthCheering ? Mood::JOYFUL : Mood::CALM)
      .Append(tween::LocalMoveY(place, height, 0.18f))
      .Join(tween::LocalRotate(place, {0, 0, -12 * height}, 0.18f))
      .Append(tween::LocalMoveY(place, 0, 0.4f).SetEase(Ease::OutBack))
      .Join(tween::LocalRotate(place, Vec3(0), 0.4f))
      .AppendInterval(0.3f);
}

void PlayMascot::Wince() {
  const Sequence shake = BeginReaction(Mood::WORRIED);
  for (const float degrees : {9.0f, -7.0f, 5.0f, 0.0f}) {
    shake.Append(tween::LocalRotate(body->GetTransform(), {0, 0, degrees}, 0.12f).SetEase(Ease::InOutSine));
  }
  shake.AppendInterval(0.6f);
}

Sequence PlayMascot::BeginReaction(Mood pose) {
  reaction.Kill();
  body->SetSprite(SpriteOf(pose));
  reaction = Sequence(*this);
  reaction.OnComplete([this] { Rest(); });
  return reaction;
}

void PlayMascot::Rest() {
  body->SetSprite(SpriteOf(mood));
  body->GetTransform().SetLocalY(0);
  body->GetTransform().SetLocalEulerAngles(Vec3(0));
}
