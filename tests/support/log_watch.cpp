#include "support/log_watch.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace {

// A long run must not grow with its log.
constexpr size_t kMostBytes = 1 << 20;

}  // namespace

// The recent lines take all their room at once, so that a measure of the game's memory over a long run does
// not see the log grow.
LogWatch::LogWatch() : sink([this](engine::LogLevel level, std::string_view line) { Hear(level, line); }) {
  recent.reserve(2 * kMostBytes);
}

LogWatch::~LogWatch() {
  for (const Known& error : known) {
    if (error.isAwaited) ADD_FAILURE() << "An expected error never came: " << error.piece;
  }
}

void LogWatch::ExpectError(std::string piece) {
  const std::lock_guard lock(mutex);
  known.push_back({std::move(piece), true});
}

void LogWatch::AllowError(std::string piece) {
  const std::lock_guard lock(mutex);
  known.push_back({std::move(piece), false});
}

bool LogWatch::HasLogged(std::string_view piece) const {
  const std::lock_guard lock(mutex);
  return engine::text::Contains(recent, piece);
}

void LogWatch::Hear(engine::LogLevel level, std::string_view line) {
  const std::lock_guard lock(mutex);
  if (std::getenv("CARDMERE_TEST_LOG")) fmt::print(stderr, "{}\n", line);
  if (recent.size() > kMostBytes) recent.erase(0, kMostBytes / 2);
  recent.append(line).append("\n");
  if (level < engine::LogLevel::ERROR) return;

  bool isKnown = false;
  for (Known& error : known) {
    // A failed assertion is reported with underscores for its blanks.
    if (!engine::text::Contains(engine::text::Replace(line, " ", "_"),
                                engine::text::Replace(error.piece, " ", "_")))
      continue;
    isKnown = true;
    error.isAwaited = false;
  }
  if (!isKnown) ADD_FAILURE() << "Unexpected error in the log: " << line;
}
