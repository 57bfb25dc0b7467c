#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

// One clip and the audio sources that play it. There are several, made as they are needed, so that an effect
// can overlap itself.
class ClipInfo {
 public:
  ClipInfo(std::string clip, Object& soundParent, bool warnOnSkip)
      : clip(std::move(clip)), soundParent(soundParent), warnOnSkip(warnOnSkip) {}

  // Makes sources until that one exists.
  engine::AudioSource& GetPlayer(int index);
  // False when the cap leaves no source free.
  bool Play(float volume, bool loop, float pitch);
  void Stop();
  // Goes by the volume, so a clip that has run out counts until it is stopped.
  bool IsPlaying() const;
  void SetVolume(float volume);
  void SetPitch(float pitch);
  // 0 is no cap. A lower cap removes no source.
  void SetMaxChannel(int max);

 private:
  std::string clip;
  Ref<Object> soundParent;
  bool warnOnSkip;
  std::vector<Ref<engine::AudioSource>> sources;
  int maxCnt = 0;
};
