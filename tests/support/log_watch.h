#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

// Fails the running test for every error in the log that it was not told of. With CARDMERE_TEST_LOG set in
// the environment, it prints every line.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  void ExpectError(std::string piece);
  void AllowError(std::string piece);
  bool HasLogged(std::string_view piece) const;

 private:
  struct Known {
    std::string piece;
    bool isAwaited;
  };

  void Hear(engine::LogLevel level, std::string_view line);

  mutable std::mutex mutex;
  std::vector<Known> known;
  std::string recent;
  engine::LogSink sink;
};
