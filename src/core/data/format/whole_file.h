#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace Data {

constexpr size_t kLargestFile = size_t{16} << 20;

// Both throw a FormatError that names the file. They work as the engine's own reading and writing do.
// Reads a regular file of at most kLargestFile bytes; anything else is refused unread.
std::string ReadWholeFile(const std::filesystem::path& path);
// Creates missing folders. An existing file is replaced only once the new one is complete.
void WriteWholeFile(const std::filesystem::path& path, std::string_view content);
// The same, through a folder that was opened once; `path` names the file in it.
std::string ReadWholeFile(const engine::files::OpenFolder& folder, const std::filesystem::path& path);
void WriteWholeFile(const engine::files::OpenFolder& folder, const std::filesystem::path& path,
                    std::string_view content);

}  // namespace Data
