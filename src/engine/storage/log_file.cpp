/*
 * Carries log lines into a file of bounded size through an spdlog logger, whose one sink formats
 * each message and appends it. The receiver that is handed back shares ownership of the logger, so
 * the open file lives as long as a copy of the receiver does.
 */
#include "engine/storage/log_file.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <cstdio>

#include "engine/storage/append_file.h"

namespace engine {
namespace {

// Only the log's own lock guards it.
class AppendFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit AppendFileSink(const std::filesystem::path& path) : file(path, kMostBytes, kOlderFiles) {}

 private:
  // 2,097,152 bytes, or 2 MiB.
  static constexpr size_t kMostBytes = 2 << 20;
  static constexpr int kOlderFiles = 2;

  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    // The exchange runs only after a failed append: the first gets false and goes on to the
    // warning, later ones get true and return.
    if (file.Append(std::string_view(line.data(), line.size())) || std::exchange(hasWarned, true)) return;
    // The log cannot tell of its own failure.
    std::fprintf(stderr, "cardmere: %s cannot be written, so nothing is logged to it\n", file.Path().c_str());
  }

  void flush_() override {}

  AppendFile file;
  bool hasWarned = false;
};

}  // namespace

LogSink::Receiver LogToFile(const std::filesystem::path& file) {
  auto logger = std::make_shared<spdlog::logger>("", std::make_shared<AppendFileSink>(file));
  logger->set_pattern("%Y-%m-%d %T.%e [%l] %v");
  return [logger](LogLevel level, std::string_view line) {
    // The line goes in as a plain view, so braces in it are not taken for format fields.
    logger->log(level == LogLevel::INFO      ? spdlog::level::info
                : level == LogLevel::WARNING ? spdlog::level::warn
                                             : spdlog::level::err,
                spdlog::string_view_t(line.data(), line.size()));
  };
}

}  // namespace engine
