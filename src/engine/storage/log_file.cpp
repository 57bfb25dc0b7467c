#include "engine/storage/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace engine {

LogSink::Receiver LogToFile(const std::filesystem::path& file) {
  constexpr size_t kMostBytes = 2 << 20;
  constexpr size_t kOlderFiles = 2;
  auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMostBytes, kOlderFiles);
  auto logger = std::make_shared<spdlog::logger>("", std::move(sink));
  logger->set_pattern("%Y-%m-%d %T.%e [%l] %v");
  logger->flush_on(spdlog::level::info);
  return [logger](LogLevel level, std::string_view line) {
    logger->log(level == LogLevel::INFO      ? spdlog::level::info
                : level == LogLevel::WARNING ? spdlog::level::warn
                                             : spdlog::level::err,
                spdlog::string_view_t(line.data(), line.size()));
  };
}

}  // namespace engine
