#pragma once

#include "core/util/singleton_component.h"
#include "engine/audio/audio_source.h"

// A sound player that stands in a scene and shares its audio sources among all clips. The game plays through
// TNSoundHelper instead.
class SoundManager final : public SingletonComponent<SoundManager> {
 public:
  void Play(const std::string& soundName, float volume, float pitch, bool loop);
  void PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade);
  void Stop(std::string_view soundName);
  void Stop();
  void StopBGM();
  bool IsPlaySound(std::string_view soundName) const;
  void SetBGMVolume(float volume);

  std::vector<std::string> clips;
  int BGMChannelCount = 1;

 private:
  void Init() override;
  bool HasClip(const std::string& soundName) const;
  engine::AudioSource& AddPlayer();
  engine::AudioSource& IdleEffectPlayer();

  Ref<Object> playerParent;
  // The music channels come first.
  std::vector<Ref<engine::AudioSource>> soundPlayers;
  std::vector<Ref<engine::AudioSource>> bgmChannels;
};
