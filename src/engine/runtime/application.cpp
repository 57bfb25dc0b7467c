/*
 * Keeps the pause count, the wish to quit, the failure reason and the wish for full screen in
 * per-run state, and beside it a queue of actions for the main thread. The queue lies outside that
 * state and has its own mutex. The rest is read and written without a lock, so other threads may
 * only use Post.
 */
#include "engine/runtime/application.h"

#include <mutex>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/objects/world.h"
#include "engine/storage/pref_store.h"
#include "engine/storage/prefs.h"

namespace engine {
namespace {

struct State {
  int pauses = 0;
  bool isQuitting = false;
  bool wantsFullScreen = false;
  std::string failureReason;
};
PerRun<State> state;

std::mutex postedMutex;
std::vector<Action> posted;

// Empties the queue under the lock, so that the actions run with the mutex free: one that posts
// again does not deadlock, and its new action waits for the next call.
std::vector<Action> TakePosted() {
  const std::lock_guard lock(postedMutex);
  return std::exchange(posted, {});
}

void AnnouncePause(bool isPaused) {
  Audio::SetPaused(isPaused);
  World::NotifyPause(isPaused);
  Guarded([&] { Application::OnPauseChanged.Raise(isPaused); });
}

}  // namespace

void Application::Pause() {
  if (++state->pauses > 1) return;
  AnnouncePause(true);
  Prefs::FlushToDisk();
}

void Application::Resume() {
  // A count of -1 would let the next Pause announce a pause while IsPaused stayed false.
  if (state->pauses == 0) return;
  --state->pauses;
  if (state->pauses == 0) AnnouncePause(false);
}

bool Application::IsPaused() { return state->pauses > 0; }

void Application::Quit() { state->isQuitting = true; }

void Application::Fail(std::string reason) {
  Log::Write(LogLevel::ERROR, reason);
  state->failureReason = std::move(reason);
  Prefs::Open(nullptr);
  Quit();
}

bool Application::IsQuitting() { return state->isQuitting; }
const std::string& Application::FailureReason() { return state->failureReason; }

void Application::RequestFullScreen(bool wanted) { state->wantsFullScreen = wanted; }
bool Application::WantsFullScreen() { return state->wantsFullScreen; }

void Application::Post(Action action) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(action));
}

void Application::RunPosted() {
  for (const Action& action : TakePosted()) Guarded(action);
}

void Application::DropPosted() { TakePosted(); }

}  // namespace engine
