#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Reads a file that stands in for a server's answer. It must belong to the player, and nobody but the player
// and the system may change it or a folder above it: otherwise it is refused with a warning, as a forged
// answer would be.
std::optional<std::string> ReadOwnerFile(const std::filesystem::path& file);
