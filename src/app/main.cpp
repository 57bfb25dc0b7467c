/*
 * Parses the command line, runs the game and turns a standard exception into one line on stderr
 * and an exit status: 2 for bad options, a refused folder or a refused save, and 1 for other
 * failures.
 */
#include <cstdio>
#include <stdexcept>

#include "app/game_run.h"
#include "app/main_loop.h"
#include "app/options.h"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

int Report(const std::exception& problem, int status) {
  std::fprintf(stderr, "cardmere: %s\n", problem.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const std::exception& problem) {
    return Report(problem, kBadUsage);
  }
  try {
    // Empty options mean that parsing has already answered the player, as for --version, which
    // counts as success.
    return options ? RunGame(*options) : 0;
  } catch (const UnsafeFolder& problem) {
    // Handlers are tried in order, so the specific ones must stand before std::exception, or these
    // cases would end with status 1.
    return Report(problem, kBadUsage);
  } catch (const engine::RefusedSave& problem) {
    return Report(problem, kBadUsage);
  } catch (const std::exception& problem) {
    return Report(problem, kFailure);
  }
}
