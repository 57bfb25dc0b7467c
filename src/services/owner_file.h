#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Reads a file that stands in for a server's answer. One that anybody but its owner may write is refused
// with a warning, as a forged answer would be.
std::optional<std::string> ReadOwnerFile(const std::filesystem::path& file);
