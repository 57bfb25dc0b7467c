#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Data {

// Both throw a FormatError that names the file.
std::string ReadWholeFile(const std::filesystem::path& path);
// Creates missing folders. An existing file is replaced only once the new one is complete.
void WriteWholeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace Data
