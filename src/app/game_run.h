#pragma once

#include <cstdint>
#include <stdexcept>

#include "app/options.h"
#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/sqlite_pref_store.h"

// A data folder that others than the player may change, who could then put links in the place of its files.
// The program refuses it as it refuses a bad option.
struct UnsafeFolder : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// One run of the game, put together: data folder, engine, saved state, services and content. The program
// and the tests both start the game through this. Throws UnsafeFolder, or std::runtime_error when it cannot
// start.
class GameRun {
 public:
  GameRun(const Options& options, uint64_t seed, engine::DateTime utcNow);

  // Starts the first engine scene, which is there at the next frame.
  void Boot() const;
  void Frame(double elapsedSeconds) { running.Frame(elapsedSeconds); }
  void Quit() { running.Quit(); }

 private:
  Settings settings;
  engine::FolderLock lock;
  engine::LogSink logFile;
  engine::Engine running;
  engine::PrefRecovery recovery = engine::PrefRecovery::NOT_NEEDED;
};
