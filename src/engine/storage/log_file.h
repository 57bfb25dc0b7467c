#pragma once

#include <filesystem>

#include "engine/base/log.h"

namespace engine {

// A sink that appends the log to a file, which is rotated before it grows large. A link or a pipe in the
// place of the file takes nothing: the failure is told once on the standard error.
LogSink::Receiver LogToFile(const std::filesystem::path& file);

}  // namespace engine
