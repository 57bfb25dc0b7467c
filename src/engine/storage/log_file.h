#pragma once

#include <filesystem>

#include "engine/base/log.h"

namespace engine {

// A sink that appends the log to a file, which is rotated before it grows large.
LogSink::Receiver LogToFile(const std::filesystem::path& file);

}  // namespace engine
