#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::files {

// Why others than the player may change a file or a folder, or what it leads to; nothing when only the
// player and the system can. A file must be the player's, a folder the player's or the system's, and no one
// else may write either. Each folder above, on the path as given and on the path that its links lead to,
// must be the player's or the system's and writable by no one else, unless it is sticky as /tmp is.
// Writing counts as the mode and the access list allow it. A group of the player's own, named after them
// and holding no one else, neither listed nor as their primary group, counts as the player.
std::optional<std::string> WhyOthersMayChange(const std::filesystem::path& path);

}  // namespace engine::files
