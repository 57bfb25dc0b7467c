/*
 * Reads the player's locale from the environment and hands addresses to the opener set for this
 * run, whose presence alone decides whether there is a window. OpenInBrowser starts a process and
 * reports a refusal through Application's queue.
 */
#include "engine/runtime/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/base/per_run.h"
#include "engine/runtime/application.h"

extern char** environ;

namespace engine {
namespace {

PerRun<Desktop::UrlOpener> urlOpener;

void Refuse(Desktop::Refusal onRefused) {
  if (onRefused) Application::Post(std::move(onRefused));
}

}  // namespace

std::string Desktop::LocaleName() {
  // The first variable that is not empty decides, even if it says C: LC_ALL=C beside
  // LANG=pt_BR.UTF-8 gives an empty name. LANG alone would give pt_BR.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "" : std::string(name);
  }
  return "";
}

bool Desktop::HasWindow() { return static_cast<bool>(*urlOpener); }

bool Desktop::OpenUrl(const std::string& url, Refusal onRefused) {
  if (!HasWindow()) return false;
  (*urlOpener)(url, std::move(onRefused));
  return true;
}

// A browser that was not running may keep the opener waiting until it is closed; the game does not wait.
void Desktop::OpenInBrowser(const std::string& url, Refusal onRefused) {
  const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    return Refuse(std::move(onRefused));
  }
  // Waiting also reaps the child, which would otherwise remain as a zombie. The thread is
  // detached, so it holds its own copies and refers to nothing of the caller's.
  std::thread([child, onRefused = std::move(onRefused)]() mutable {
    int status = 0;
    const bool isShown = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!isShown) Refuse(std::move(onRefused));
  }).detach();
}

void Desktop::SetUrlOpener(UrlOpener opener) { *urlOpener = std::move(opener); }

}  // namespace engine
