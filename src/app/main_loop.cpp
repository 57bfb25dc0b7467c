#include "app/main_loop.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <random>
#include <thread>

#include "app/game_run.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/runtime/application.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/window.h"

namespace {

using engine::Application;

constexpr double kFrame = 1.0 / 60;
// A game whose picture has stood still for a while runs fewer frames, until input or a change wakes it.
constexpr int kFramesUntilRest = 30;
constexpr double kRestingFrame = 1.0 / 10;
constexpr double kMinimisedWait = 0.25;

std::atomic<bool> wasSignalled = false;

void QuitOnSignals() {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { wasSignalled = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

// Left to itself, the allocator keeps the room of every picture that was decoded and handed to the renderer.
void GiveLargeBlocksBack() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

// What the start and the last scene freed lies in pages that the allocator would keep.
void GiveFreePagesBack() { malloc_trim(0); }

// Counts on while the machine sleeps, as the game's real time must.
double SystemSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

DateTime SystemUtc() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  return DateTime() + TimeSpan::Ticks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

class MainLoop {
 public:
  explicit MainLoop(const Options& options)
      : options(options),
        run(options, std::random_device()(),
            options.settings.now ? options.settings.now->ToUtc() : SystemUtc()) {
    if (!options.isHeadless) {
      window.emplace(engine::WindowOptions{"Cardmere", options.width, options.height, options.isFullScreen});
      engine::Audio::SetDevice(engine::MakeSdlAudio());
    }
    run.Boot();
  }

  int Run() {
    while (!Application::IsQuitting() && !wasSignalled) window ? StepWindow() : StepHeadless();
    if (!Application::FailureReason().empty()) throw std::runtime_error(Application::FailureReason());
    run.Quit();
    return 0;
  }

 private:
  void StepHeadless() {
    Advance();
    SleepOutFrame();
  }

  void StepWindow() {
    window->HandleEvents();
    if (window->IsMinimised()) {
      engine::Window::WaitForEvent(kMinimisedWait);
      Clock::PassWithoutFrames(TakeElapsed());
      return Application::OnBackgroundTick.Raise();
    }
    Advance();
    stillFrames = window->Present() || engine::Input::HasPendingEvents() ? 0 : stillFrames + 1;
    // Only now, so that the first picture does not wait for it.
    if (!std::exchange(hasIcon, true)) window->SetIcon("app_icon");
    if (stillFrames < kFramesUntilRest) return SleepOutFrame();
    // Or a picture from before, such as the title, would hold its memory for as long as this one stands.
    if (stillFrames == kFramesUntilRest) {
      window->Rest();
      GiveFreePagesBack();
    }
    if (!engine::Window::WaitForEvent(kRestingFrame)) return;
    // The time spent resting passes first, so that what the input starts begins at its beginning.
    Advance();
    stillFrames = 0;
  }

  // A faster game runs more frames, not longer ones.
  void Advance() {
    const int frames = static_cast<int>(std::ceil(options.speed));
    const double elapsed = TakeElapsed();
    for (int i = 0; i < frames && !Application::IsQuitting(); ++i) run.Frame(elapsed / frames);
    if (!options.settings.now && options.speed == 1) Clock::SetUtcNow(SystemUtc());
  }

  double TakeElapsed() {
    const double before = std::exchange(frameStart, SystemSeconds());
    return (frameStart - before) * options.speed;
  }

  void SleepOutFrame() const {
    std::this_thread::sleep_for(std::chrono::duration<double>(frameStart + kFrame - SystemSeconds()));
  }

  const Options& options;
  double frameStart = SystemSeconds();
  int stillFrames = 0;
  bool hasIcon = false;
  GameRun run;
  std::optional<engine::Window> window;
};

}  // namespace

int RunGame(const Options& options) {
  QuitOnSignals();
  GiveLargeBlocksBack();
  return MainLoop(options).Run();
}
