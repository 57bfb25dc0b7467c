#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

// The seconds that music takes to fade, and the silence between one tune and the next.
inline constexpr float kMusicFadeTime = 0.5f;
inline constexpr float kMusicGap = 0.3f;

inline Tween FadeVolume(engine::AudioSource& source, float volume, float seconds = kMusicFadeTime) {
  return tween::Float(
      source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); },
      volume, seconds);
}
