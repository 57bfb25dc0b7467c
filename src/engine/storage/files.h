#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

std::optional<std::string> Read(const std::filesystem::path& file);

enum class Access { EVERYONE, OWNER_ONLY };

// Replaces the file whole or not at all, and has it on disk before it returns true. Makes missing folders.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view content,
                           Access access = Access::EVERYONE);

// Whether a name from outside stays in the folder that it is appended to: as one piece, or as a path.
bool IsBareName(std::string_view name);
bool StaysInside(std::string_view relativePath);

}  // namespace engine::files
