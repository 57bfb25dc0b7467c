#pragma once

#include <filesystem>

namespace engine {

// What makes the sound. A voice is one playing of a clip, named by a number that the caller chooses.
class AudioDevice {
 public:
  struct Voice {
    int id = 0;
    std::filesystem::path file;
    double length = 0;
    bool loops = false;
    float volume = 1;
    float pitch = 1;
  };

  virtual ~AudioDevice() = default;
  virtual void Play(const Voice& voice) = 0;
  virtual void SetVolume(int voiceId, float volume) = 0;
  virtual void Stop(int voiceId) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace engine
