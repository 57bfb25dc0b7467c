#pragma once

#include <string_view>

// Every sound of the game goes through here, by the name of its clip. It keeps the player's sound settings:
// each setter stores a changed value at once.
class TNSoundHelper {
 public:
  static constexpr const char* kEnableSFXKey = "Sound.enableSFX";
  static constexpr const char* kEnableBGMKey = "Sound.enableBGM";

  static bool EnableSFX();
  static void SetEnableSFX(bool enable);
  static bool EnableBGM();
  // Switching off fades the music out; switching on starts nothing.
  static void SetEnableBGM(bool enable);
  static float VolumeMaster();
  static void SetVolumeMaster(float volume);
  static float VolumeSFX();
  static void SetVolumeSFX(float volume);
  static float VolumeBGM();
  static void SetVolumeBGM(float volume);

  static void Play(std::string_view clipName, bool loop = false, float pitch = 1);
  static void PlayBGM(std::string_view clipName, int channel = 0, bool loop = true, bool useFade = true);
  static void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
  static void StopBGMAll(bool useFade = true);
  static void Stop(std::string_view clipName);
  static void StopAll();
  // An effect that has run out counts as playing until it is stopped.
  static bool IsPlaying(std::string_view clipName);
  // Caps how often the clip may overlap itself.
  static void SetMaxChannelForClip(std::string_view clipName, int maxChn);
};
