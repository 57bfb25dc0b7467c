/*
 * Runs the real game inside a test and steps it frame by frame. Run holds what outlives a restart,
 * such as the setup, the data folder, the log watch and the sounds, while the GameRun inside it is
 * destroyed and built anew by StartAgain and Start. Waiting counts the game's own frame time and
 * not real time, so the length of a wait does not depend on the speed of the machine.
 */
#include "support/game.h"

#include "app/game_run.h"
#include "app/setting_table.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/png.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/sdl/window.h"
#include "engine/storage/files.h"
#include "engine/text/label.h"
#include "platform/controlcentre/game_keys.h"
#include "support/log_watch.h"
#include "support/temp_dir.h"

using engine::Application;

// Members are destroyed from the last to the first, so the window goes before the game, and the
// game before the log that watches it and the folder that holds its files. A new member has to
// respect that order.
struct Game::Run : Tracked {
  GameSetup setup;
  TempDir folder;
  std::filesystem::path dataDir = folder / "data";
  LogWatch log;
  int starts = 0;
  DateTime utcNow;
  std::vector<std::string> sounds;
  std::optional<GameRun> game;
  std::optional<engine::Window> window;

  // A gift message may be named like any key that the list lacks, and its mark would overwrite that key.
  ~Run() override {
    // The body runs before the members go, so the last game still stands here. There is none if
    // its construction threw.
    if (!game || !setup.boots || setup.storesForeignKeys) return;
    for (const std::string& key : Prefs::Keys()) {
      EXPECT_TRUE(IsGameKey(key)) << "The preference '" << key << "' is missing from game_keys.cpp";
    }
  }

  Options MakeOptions() const {
    Options options{.width = static_cast<int>(setup.windowSize.x),
                    .height = static_cast<int>(setup.windowSize.y)};
    options.settings = {
        .dataDir = dataDir, .country = "US", .language = "en", .now = DateTime(2026, 3, 2, 9, 30)};
    // Applied after the defaults above, so that a test's own country, language or time wins.
    for (const auto& [key, value] : setup.settings) ApplySetting(options.settings, key, value);
    options.settings.editorDir = setup.editorDir;
    options.resourceDirs = {folder / "resources"};
    // Emptied at each start, or a resource taken out of the setup before a restart would still be
    // found.
    std::filesystem::remove_all(options.resourceDirs[0]);
    for (const auto& [name, content] : setup.resources) {
      EXPECT_TRUE(engine::files::Replace(options.resourceDirs[0] / name, content));
    }
    return options;
  }
};

namespace {

// At this length the older 1000 clips are dropped, so the newest 1000 survive.
constexpr size_t kMostSounds = 2000;

// Each piece of the path lies anywhere below the one before.
bool Matches(const Object& object, std::string_view path) {
  // "a/b/c" matches an object "c" that has some ancestor matching "a/b". All ancestors are tried,
  // so a nearer "b" without an "a" above it does not hide a farther one that has it. The whole
  // path is compared first, so a name that itself contains a slash can be found too.
  const size_t slash = path.rfind('/');
  if (object.Name() == path) return true;
  if (slash == path.npos || object.Name() != path.substr(slash + 1)) return false;
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

Game::Game(GameSetup setup) : run(std::make_unique<Run>()) {
  run->setup = std::move(setup);
  // The listener is tied to the Run, which keeps its address when the Game is moved, so the
  // reference to its sounds stays valid. It is added before Start to catch the sounds of the boot
  // as well.
  engine::Audio::OnPlay.Add(*run, [&sounds = run->sounds](const engine::AudioSource& source) {
    // A long run that never takes them must not grow.
    if (sounds.size() >= kMostSounds) sounds.erase(sounds.begin(), sounds.begin() + kMostSounds / 2);
    if (source.Volume() > 0 && engine::Audio::MasterVolume() > 0) sounds.push_back(source.clip);
  });
  Start(true);
}

Game::Game(Game&&) noexcept = default;
Game::~Game() = default;

// The seed moves on by 2^32 with each start: seed 1 gives 1 at first and 4294967297 after one
// restart. Tests with small, different seeds therefore do not meet each other's sequences.
void Game::Start(bool isFirst) {
  const Options options = run->MakeOptions();
  // Later starts use the time that StartAgain has set.
  if (isFirst) run->utcNow = options.settings.now->ToUtc();
  // A restart must not replay the first run's chances.
  run->game.emplace(options, run->setup.seed + (uint64_t{1} << 32) * run->starts++, run->utcNow);
  // The game object exists by now but has not booted, so what is written here is in place before
  // the first scene.
  if (isFirst && run->setup.prepare) run->setup.prepare();
  if (run->setup.onEveryStart) run->setup.onEveryStart();
  if (run->setup.boots) run->game->Boot();
}

void Game::StartAgain(TimeSpan away) {
  // The clock is read while the old game still stands. That game then has to be gone before Start,
  // which rewrites the resource folder before it builds the next one.
  run->utcNow = Clock::UtcNow() + away;
  run->window.reset();
  run->game.reset();
  Start(false);
}

void Game::Frames(int count) {
  // A game that is quitting takes no more frames, so fewer than asked may run.
  for (int i = 0; i < count && !Application::IsQuitting(); ++i) run->game->Frame(run->setup.frameSeconds);
}

void Game::Wait(double seconds) {
  // Rounds up to whole frames, but forgives a thousandth of one: half a second at 60 frames a
  // second is 30 frames, even if the division comes out a hair above 30.
  Frames(static_cast<int>(std::ceil(seconds / run->setup.frameSeconds - 1e-3)));
}

bool Game::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame, so none runs if it holds already. The time
  // counts up even when a quitting game ignores Frames, which is why the loop still ends.
  for (double waited = 0; !condition(); waited += run->setup.frameSeconds) {
    if (waited >= seconds) return false;
    Frames();
  }
  return true;
}

void Game::MoveClock(TimeSpan span) { Clock::SetUtcNow(Clock::UtcNow() + span); }

void Game::Minimise(TimeSpan away) {
  Application::Pause();
  // The time passes between the pause and the resume, so the background tick already sees the
  // later clock.
  Clock::PassWithoutFrames(away.TotalSeconds());
  Application::OnBackgroundTick.Raise();
  Application::Resume();
  Frames();
}

void Game::Restart(TimeSpan away) {
  run->game->Quit();
  StartAgain(away);
}

void Game::KillAndRestart(TimeSpan away) {
  // Unlike Restart, this never calls Quit, and it takes the preferences away before the old game
  // is destroyed.
  Prefs::Open(nullptr);
  StartAgain(away);
}

GameSetup& Game::Setup() { return run->setup; }
const std::filesystem::path& Game::DataDir() const { return run->dataDir; }

Object* Game::Find(std::string_view path) const {
  for (Object* object : engine::World::AllObjects()) {
    if (Matches(*object, path)) return object;
  }
  return nullptr;
}

Object& Game::Get(std::string_view path) const {
  if (Object* object = Find(path)) return *object;
  throw std::runtime_error(fmt::format("There is no active '{}'", path));
}

std::string Game::TextOf(std::string_view path) const { return Get<Label>(path).Text(); }

void Game::Resize(int width, int height) {
  // Kept in the setup as well, so that a restart comes up at the new size.
  run->setup.windowSize = {width, height};
  engine::Screen::SetWindowSize(width, height);
  Frames();
}

void Game::ExpectError(std::string piece) { run->log.ExpectError(std::move(piece)); }
void Game::AllowError(std::string piece) { run->log.AllowError(std::move(piece)); }
bool Game::HasLogged(std::string_view piece) const { return run->log.HasLogged(piece); }
std::vector<std::string> Game::TakeSounds() { return std::exchange(run->sounds, {}); }

void Game::Screenshot(const std::filesystem::path& png) {
  // Made at the first screenshot and kept until a restart, so a test without screenshots creates
  // no window.
  if (!run->window)
    run->window.emplace(engine::WindowOptions{.width = 64, .height = 64, .isOffscreen = true});
  EXPECT_TRUE(engine::SavePng(engine::Rasterizer::Capture(engine::DrawList::OfScreen(), kBlack), png)) << png;
}
