#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/objects/component.h"

namespace engine {

class AudioDevice;

// Plays the resource "sound/<clip>.ogg". Whether it is playing follows from the clock, so the game behaves
// the same with and without a sound device.
class AudioSource final : public Component {
 public:
  const ClassTable& Class() const override;

  // From the beginning. A missing clip is logged as an error.
  void Play();
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float value);

  // These take effect at the next Play.
  std::string clip;
  bool loop = false;
  float pitch = 1;

 private:
  void OnDisable() override { Stop(); }

  float volume = 1;
  double endTime = 0;
};

class Audio {
 public:
  static bool HasClip(std::string_view clip);
  static float MasterVolume();
  static void SetMasterVolume(float volume);
  static void SetPaused(bool isPaused);
  // Without one, the game is silent.
  static void SetDevice(std::unique_ptr<AudioDevice> device);

  // Raised with every source that starts.
  static inline Event<const AudioSource&> OnPlay;
};

}  // namespace engine
