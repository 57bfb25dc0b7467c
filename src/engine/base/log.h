#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

// EXCEPTION marks failed assertions and failures that the frame loop caught.
enum class LogLevel { INFO, WARNING, ERROR, EXCEPTION };

// The engine log. Any thread may write; every line goes to every sink that is alive.
class Log {
 public:
  static void Write(LogLevel level, std::string_view line);

  template <class... Args>
  static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::INFO, fmt::format(pattern, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::WARNING, fmt::format(pattern, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::ERROR, fmt::format(pattern, std::forward<Args>(args)...));
  }
};

// Receives the log's lines for as long as it lives, on the thread that wrote them.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;
  ~LogSink();

 private:
  friend class Log;
  Receiver receiver;
};

}  // namespace engine
