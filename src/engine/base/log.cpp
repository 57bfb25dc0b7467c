#include "engine/base/log.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

// Recursive, because a sink may itself have something to report.
std::recursive_mutex sinksMutex;
std::vector<const LogSink*> sinks;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  const std::lock_guard lock(sinksMutex);
  // A receiver may add a sink, since the lock is recursive.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0; i < sinks.size(); ++i) sinks[i]->receiver(level, line);
}

LogSink::LogSink(Receiver receiver) : receiver(std::move(receiver)) {
  const std::lock_guard lock(sinksMutex);
  sinks.push_back(this);
}

LogSink::~LogSink() {
  const std::lock_guard lock(sinksMutex);
  std::erase(sinks, this);
}

}  // namespace engine
