#pragma once

#include "core/sound/clip_info.h"
#include "engine/prelude.h"

// The register of the game's clips, listed in its settings asset. It plays effects by name, and music on
// numbered channels with fades. The game uses it through TNSoundHelper.
class TNSound : public Tracked {
 public:
  using ClipInfo = ::ClipInfo;

  static constexpr const char* kSettingsAssetName = "TNSoundSettings";

  static TNSound& Instance();

  // An unknown name is reported and gives null; the operations below then do nothing.
  ClipInfo* FindClipInfoByName(std::string_view clipName);

  void Play(std::string_view clipName, float volume = 1, bool loop = false, float pitch = 1);
  void Stop(std::string_view clipName);
  // Music included.
  void StopAll();
  bool IsPlaying(std::string_view clipName);
  void SetMaxChannelForClip(std::string_view clipName, int maxChn);
  void SetPitch(std::string_view clipName, float amount, bool useFade = true);
  // For every clip that is on no music channel.
  void SetVolumeSFX(float volume);

  void PlayBGM(std::string_view clipName, float volume = 1, int channel = 0, bool loop = true,
               bool useFade = true);
  void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
  void StopBGMAll(bool useFade = true);
  bool IsPlayingBGM(int channel = 0) const;
  void SetVolumeBGM(float volume);
  float VolumeOfBGM() const;
  void SetVolumeOfBGM(float volume) { SetVolumeBGM(volume); }

 private:
  void Initialize();
  ClipInfo* ClipOn(int channel) const;
  void CrossFade(ClipInfo* previous, ClipInfo& next, float volume, int channel, bool loop);

  Ref<Object> soundParent;
  std::map<std::string, ClipInfo, std::less<>> clipDic;
  // By channel: the clip that was last started on it, or null.
  std::vector<ClipInfo*> clipsForBGM;
};
