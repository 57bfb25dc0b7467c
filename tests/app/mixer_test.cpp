// What reaches the sound card, from the real mixer.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/storage/files.h"
#include "support/lobby.h"
#include "support/temp_dir.h"

namespace {

constexpr int kRate = 44100;
using Frame = std::array<int16_t, 2>;
using Sound = std::vector<Frame>;

// SDL's disk driver writes into a pipe, so the mixer runs just as fast as the test listens.
class Mixer : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = folder / "speaker";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    speaker = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    game.emplace(
        lobby::AtHome(lobby::ReturningPlayer([] { engine::Audio::SetDevice(engine::MakeSdlAudio()); })));
    game->Wait(3);
    Drain();
  }

  // The mixer's thread cannot end while it waits for room in the pipe.
  void TearDown() override {
    close(speaker);
    game.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  Sound Listen(size_t frames) const {
    Sound sound(frames);
    auto bytes = std::as_writable_bytes(std::span(sound));
    while (!bytes.empty()) {
      pollfd waiting{.fd = speaker, .events = POLLIN};
      const ssize_t count = poll(&waiting, 1, 30'000) == 1 ? read(speaker, bytes.data(), bytes.size()) : 0;
      if (count <= 0) throw std::runtime_error("The mixer has stopped");
      bytes = bytes.subspan(count);
    }
    return sound;
  }

  // Lets what was mixed ahead, and any effect, pass.
  void Drain() const { Listen(kRate * 4); }

  int Peak() const {
    int peak = 0;
    for (const auto& [left, right] : Listen(kRate)) peak = std::max({peak, std::abs(left), std::abs(right)});
    return peak;
  }

  void Press(std::string_view button) {
    game->Tap(button);
    game->Wait(3);
  }

  TempDir folder;
  int speaker = -1;
  std::optional<Game> game;
};

// The last page of an Ogg file tells how many frames there are.
size_t FramesOfMusic() {
  const std::string file = engine::files::Read(BuildDir() / "resources/sound/bgm_play.ogg").value();
  uint64_t frames = 0;
  std::memcpy(&frames, &file.at(file.rfind("OggS") + 6), sizeof frames);
  return frames;
}

TEST_F(Mixer, TheMusicComesRoundWithoutAGap) {
  const Sound opening = Listen(kRate);
  EXPECT_TRUE(opening != Sound(kRate));
  Listen(FramesOfMusic() - kRate);
  EXPECT_TRUE(Listen(kRate) == opening);
}

TEST_F(Mixer, TheSettingsSilenceTheMusicAndTheEffects) {
  constexpr int kAudible = 500;
  Press("MainScene/setting");
  Drain();
  EXPECT_GT(Peak(), kAudible) << "music";

  Press("SettingPopup/bgm");
  Drain();
  EXPECT_EQ(Peak(), 0);
  Press("SettingPopup/push");
  EXPECT_GT(Peak(), kAudible) << "a click";

  Press("SettingPopup/sfx");
  Drain();
  Press("SettingPopup/push");
  EXPECT_EQ(Peak(), 0);

  Press("SettingPopup/bgm");
  Drain();
  EXPECT_GT(Peak(), kAudible) << "music again";
}

}  // namespace
