/*
 * Plays named clips through an optional device while keeping its own account of when each sound
 * ends. Play looks the clip up, reads its length from the Ogg file on first use and derives an end
 * time, which IsPlaying compares with the clock. The device, the known clips and the master volume
 * share one state.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/objects/describe.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

struct Clip {
  std::filesystem::path file;
  double length = 0;
};

struct State {
  std::unique_ptr<AudioDevice> device;
  // FindClip hands out pointers to these entries, which a map leaves valid when others are added.
  std::map<std::string, Clip, std::less<>> clips;
  float masterVolume = 1;
};
PerRun<State> state;

template <class Number>
Number ReadAt(std::string_view bytes, size_t place, size_t offset) {
  Number number = 0;
  // A marker that was not found, or a number that would run past the end, gives 0.
  if (place != bytes.npos && place + offset + sizeof number <= bytes.size()) {
    std::memcpy(&number, bytes.data() + place + offset, sizeof number);
  }
  return number;
}

// The last Ogg page counts the samples, and the first Vorbis header gives their rate.
double OggSeconds(std::string_view bytes) {
  const auto samples = ReadAt<int64_t>(bytes, bytes.rfind("OggS"), 6);
  const auto rate = ReadAt<uint32_t>(bytes, bytes.find("\x01vorbis"), 12);
  // 96000 samples at a rate of 48000 make 2 seconds. The test avoids a division by zero and turns
  // a negative count into length 0.
  return rate > 0 && samples > 0 ? static_cast<double>(samples) / rate : 0;
}

const Clip* FindClip(std::string_view name) {
  if (const auto known = state->clips.find(name); known != state->clips.end()) return &known->second;
  const auto file = Resources::Find(fmt::format("sound/{}.ogg", name));
  if (!file) return nullptr;
  // An unreadable file is remembered with length 0, so it counts as finished at once. A missing
  // one is not remembered and is searched for again.
  return &(state->clips[std::string(name)] = {*file, OggSeconds(files::Read(*file).value_or(""))});
}

}  // namespace

const ClassTable& AudioSource::Class() const {
  static const ClassTable table = Describe<AudioSource>("AudioSource", Component::Class())
                                      .Property("clip", &AudioSource::clip)
                                      .Property("volume", &AudioSource::Volume)
                                      .Property("isPlaying", &AudioSource::IsPlaying);
  return table;
}

void AudioSource::Play() {
  // Ends the earlier voice, which has the same id, even if the new clip proves to be missing.
  Stop();
  const Clip* found = FindClip(clip);
  if (!found) return Log::Error("The sound '{}' is missing", clip);
  // The lower bound also keeps the division below from meeting zero. A clip of 3 seconds at pitch
  // 2 ends after 1.5.
  const float rate = std::clamp(pitch, 0.25f, 4.0f);
  endTime = loop ? std::numeric_limits<double>::infinity() : Clock::RealTime() + found->length / rate;
  if (state->device) state->device->Play({InstanceId(), found->file, found->length, loop, volume, rate});
  Audio::OnPlay.Raise(*this);
}

void AudioSource::Stop() {
  // A nonzero end time means that Play has run since the last Stop, so a second Stop doesn't reach
  // the device.
  if (std::exchange(endTime, 0) != 0 && state->device) state->device->Stop(InstanceId());
}

bool AudioSource::IsPlaying() const { return Clock::RealTime() < endTime; }

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  if (state->device) state->device->SetVolume(InstanceId(), volume);
}

// Also loads the clip's entry, so a later Play needn't read the file.
bool Audio::HasClip(std::string_view clip) { return FindClip(clip) != nullptr; }

float Audio::MasterVolume() { return state->masterVolume; }

void Audio::SetMasterVolume(float volume) {
  state->masterVolume = std::clamp(volume, 0.0f, 1.0f);
  if (state->device) state->device->SetMasterVolume(state->masterVolume);
}

void Audio::SetPaused(bool isPaused) {
  if (state->device) state->device->SetPaused(isPaused);
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  state->device = std::move(device);
  // Hands the volume set so far to the new device; with null it does nothing more.
  SetMasterVolume(state->masterVolume);
}

}  // namespace engine
