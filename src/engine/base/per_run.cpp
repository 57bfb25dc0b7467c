/*
 * A stack of shutdown actions, which EndRun empties.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace engine {
namespace {

std::vector<Action>& Cleanups() {
  static std::vector<Action> cleanups;
  return cleanups;
}

}  // namespace

void AtEndOfRun(Action action) { Cleanups().push_back(std::move(action)); }

void EndRun() {
  while (!Cleanups().empty()) {
    // Leaves the list before it runs, since a cleanup may register another, which then runs next.
    const Action cleanup = std::move(Cleanups().back());
    Cleanups().pop_back();
    cleanup();
  }
}

}  // namespace engine
