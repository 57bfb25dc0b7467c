#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

// The system's sound device, opened at the first sound. Where there is none, it stays silent.
std::unique_ptr<AudioDevice> MakeSdlAudio();

}  // namespace engine
