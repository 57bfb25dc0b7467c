#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/event.h"

namespace engine {

// The running program as the game sees it: paused or not, asked to quit, and reachable from other threads.
class Application {
 public:
  // Pauses nest: the game hears of the first one, and of the resume that ends the last. Frames go on while
  // a service's screen holds a pause; a minimised window runs none.
  static void Pause();
  static void Resume();
  static bool IsPaused();
  // Raised after the components have heard of it.
  static inline Event<bool> OnPauseChanged;
  // A few times a second while the window is minimised, in place of the frames.
  static inline Event<> OnBackgroundTick;

  // The program ends after this frame.
  static void Quit();
  // Ends it with a line on the error output and a failure status, and stores nothing more.
  static void Fail(std::string reason);
  static bool IsQuitting();
  static const std::string& FailureReason();

  // What the game asks for; the window follows only when the player has allowed it.
  static void RequestFullScreen(bool wanted);
  static bool WantsFullScreen();

  // Runs the action on the main thread at the start of the next frame. Any thread may call this.
  static void Post(Action action);

 private:
  friend class Engine;
  static void RunPosted();
  static void DropPosted();
};

}  // namespace engine
