/*
 * Plays voices through SDL_mixer: a short clip is decoded whole and mixed on one of the channels,
 * a long one is streamed as the single music. The device opens on another thread. Play and the
 * destructor go through IsReady, which waits for the outcome and keeps it, while volume and pause
 * ask IsOpen, which does not wait. A master volume set before that is kept and takes effect with
 * the first sound.
 */
#include "engine/sdl/sdl_audio.h"
#include "engine/storage/files.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/sdl/handles.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
// At 44100 frames a second, 1024 frames last about 23 ms, which is the grain of the sound's delay.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// Anything longer is streamed, one clip at a time, instead of being decoded whole.
constexpr double kLongestEffect = 20;

using Frame = std::array<int16_t, 2>;
using ChunkHandle = SdlHandle<Mix_Chunk, Mix_FreeChunk>;

// A chunk made from raw samples only points at them, so `frames` must live as long as `chunk`; as
// the first member it is destroyed last. At normal pitch it stays empty, and the chunk owns its
// samples.
struct Effect {
  std::vector<Frame> frames;
  ChunkHandle chunk;
};

// Steps through the source by `pitch` frames and blends the two neighbours of each place. Five
// frames at pitch 1.5 are read at 0, 1.5 and 3; 4.5 has no frame after it, so the loop ends. A
// higher pitch thus also shortens the sound. The pitch must be above zero, or the loop would not
// advance. The samples are taken as 16-bit stereo, as Open asks of the device.
std::vector<Frame> Resample(const Mix_Chunk& chunk, double pitch) {
  const auto* source = reinterpret_cast<const Frame*>(chunk.abuf);
  const size_t count = chunk.alen / sizeof(Frame);
  std::vector<Frame> frames;
  for (double at = 0; at + 1 < static_cast<double>(count); at += pitch) {
    const auto i = static_cast<size_t>(at);
    const auto between = [&](int side) {
      return static_cast<int16_t>(
          std::lerp(source[i][side], source[i + 1][side], at - static_cast<double>(i)));
    };
    frames.push_back({between(0), between(1)});
  }
  return frames;
}

class SdlAudio final : public AudioDevice {
 public:
  // Opening the device, or finding that there is none, can take a tenth of a second: it happens beside the
  // game's start, which waits for it only at the first sound.
  SdlAudio() : opening(std::async(std::launch::async, &SdlAudio::Open)) {}

  ~SdlAudio() override {
    // Waits for the opening thread if no sound has been played, so that a device it opened is
    // closed as well.
    if (!IsReady()) return;
    Mix_HaltChannel(-1);
    // Chunks and music are freed while the mixer is still open, since it is the mixer that frees
    // them.
    effects.clear();
    music.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const Voice& voice) override {
    if (IsReady()) voice.length > kLongestEffect ? PlayMusic(voice) : PlayEffect(voice);
  }

  void SetVolume(int voiceId, float volume) override {
    if (musicUse.voiceId == voiceId) musicUse.volume = volume;
    for (Use& use : channelUses) {
      if (use.voiceId == voiceId) use.volume = volume;
    }
    ApplyVolumes();
  }

  void Stop(int voiceId) override {
    if (musicUse.voiceId == voiceId) {
      music.reset();
      musicUse = {};
    }
    for (int channel = 0; channel < kChannels; ++channel) {
      if (channelUses[channel].voiceId != voiceId) continue;
      Mix_HaltChannel(channel);
      channelUses[channel] = {};
    }
  }

  void SetMasterVolume(float volume) override {
    masterVolume = volume;
    ApplyVolumes();
  }

  void SetPaused(bool isPaused) override {
    if (!IsOpen()) return;
    isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
    isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  // The voice on a channel or on the music, with its volume before the master volume. The id goes
  // back to 0 on Stop, but not when a clip ends by itself; then the entry stays until the next
  // sound takes its place.
  struct Use {
    int voiceId = 0;
    float volume = 0;
  };

  // Until the first sound, only what has been opened by then.
  bool IsOpen() const { return hasOpened.value_or(false); }

  bool IsReady() {
    // A future gives its result only once, so the outcome is kept and later calls return here.
    if (hasOpened) return *hasOpened;
    const std::string failure = opening.get();
    if (!failure.empty()) Log::Warning("There is no sound device, so the game is silent: {}", failure);
    hasOpened = failure.empty();
    return *hasOpened;
  }

  // The reason when there is no device. Runs on a thread of its own, whose SDL data it gives back.
  static std::string Open() {
    std::string failure;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
      failure = SDL_GetError();
      if (failure.empty()) failure = "unknown";
      // Or its thread would go on looking for one.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_AllocateChannels(kChannels);
    }
    SDL_TLSCleanup();
    return failure;
  }

  // A voice at 0.5 under a master volume of 0.5 gives 32 of the mixer's 128.
  int Level(const Use& use) const {
    return static_cast<int>(std::lround(use.volume * masterVolume * MIX_MAX_VOLUME));
  }

  void ApplyVolumes() {
    if (!IsOpen()) return;
    Mix_VolumeMusic(Level(musicUse));
    for (int channel = 0; channel < kChannels; ++channel) Mix_Volume(channel, Level(channelUses[channel]));
  }

  void PlayMusic(const Voice& voice) {
    // The old music still streams from `musicBytes`, so it must go before they are replaced.
    music.reset();
    musicBytes = files::Read(voice.file).value_or("");
    music.reset(Mix_LoadMUS_RW(FromBytes(musicBytes), 1));
    if (!music) return Log::Error("{} cannot be played: {}", voice.file.string(), SDL_GetError());
    musicUse = {voice.id, voice.volume};
    ApplyVolumes();
    // For music, 1 means to play once; for a channel, 0 does, since there the number counts the
    // repeats. In both, -1 repeats without end.
    Mix_PlayMusic(music.get(), voice.loops ? -1 : 1);
  }

  void PlayEffect(const Voice& voice) {
    Mix_Chunk* chunk = Load(voice);
    // With all channels busy, the new sound is dropped and no playing one is cut off. Its clip has
    // been loaded by then and is ready for the next time.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    channelUses[channel] = {voice.id, voice.volume};
    Mix_Volume(channel, Level(channelUses[channel]));
    Mix_PlayChannel(channel, chunk, voice.loops ? -1 : 0);
  }

  // Keeps one effect for each file and pitch in whole percent, so 1.004 shares the entry of 1. A
  // failed load leaves its entry without a chunk, so the file is neither read nor reported again.
  Mix_Chunk* Load(const Voice& voice) {
    const int percent = static_cast<int>(std::lround(voice.pitch * 100));
    const auto [place, isNew] = effects.try_emplace({voice.file, percent});
    Effect& effect = place->second;
    if (!isNew) return effect.chunk.get();
    const std::string bytes = files::Read(voice.file).value_or("");
    effect.chunk.reset(Mix_LoadWAV_RW(FromBytes(bytes), 1));
    if (!effect.chunk) {
      Log::Error("{} cannot be played: {}", voice.file.string(), SDL_GetError());
    } else if (percent != 100) {
      // The resampled frames are a copy, so the decoded chunk can be freed when the new one takes
      // its place.
      effect.frames = Resample(*effect.chunk, percent / 100.0);
      effect.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.frames.data()),
                                           effect.frames.size() * sizeof(Frame)));
    }
    return effect.chunk.get();
  }

  std::future<std::string> opening;
  std::optional<bool> hasOpened;
  float masterVolume = 1;
  std::map<std::pair<std::filesystem::path, int>, Effect> effects;
  std::array<Use, kChannels> channelUses;
  // Declared before `music`, which reads from them, and so destroyed after it.
  std::string musicBytes;
  SdlHandle<Mix_Music, Mix_FreeMusic> music;
  Use musicUse;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSdlAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace engine
