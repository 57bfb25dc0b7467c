#pragma once

#include <string>

// The front of the scene's SoundManager, with switches under the same preferences as TNSoundHelper's.
class Sound {
 public:
  static bool EnableSFX();
  static void SetEnableSFX(bool enable);
  static bool EnableBGM();
  static void SetEnableBGM(bool enable);

  static void Play(const std::string& soundName, float volume = 1, float pitch = 1, bool loop = false);
  static void PlayBGM(const std::string& soundName, float volume = 1, int channel = 0, bool loop = true,
                      bool useFade = true);
  static void StopByName(const std::string& soundName);
  static void Stop();
  static void StopBGM();
  static bool IsPlaySound(const std::string& soundName);
  static void SetBGMVolume(float volume);
  // Of all output.
  static void SetVolume(float vol);
};
