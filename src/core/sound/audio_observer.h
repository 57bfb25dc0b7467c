#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

// Makes the audio source on its object follow a shared volume rate and the shared switch of its kind.
class AudioObserver final : public Component {
 public:
  const ClassTable& Class() const override;

  static void SetVolume(float rate);
  static void SetSFX(bool on);
  static void SetBGM(bool on);

  static inline Event<> onChangeVolumeRate;
  static inline Event<bool> onChangeSFX, onChangeBGM;

  // The source's own volume, noted when the object wakes.
  float volume = 1;
  // An effect, as opposed to music.
  bool sfx = true;

 private:
  void Awake() override;
  void Apply();
};

struct AudioSourceExtensionsForAudioObserver {
  static AudioObserver& RegisterAudioObserver(engine::AudioSource& source) {
    return source.GetObject().GetOrAdd<AudioObserver>();
  }
};
