#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

// The files of the data folder go through its door: the folder that holds one is opened from the data folder
// down, through no link, and made for the player where `make` asks.
engine::files::OpenFolder DataFolderOf(const std::filesystem::path& file, bool make = false);

// Reads a file that stands in for a server's answer. It must belong to the player, and nobody but the player
// and the system may change it or a folder above it: otherwise it is refused with a warning, as a forged
// answer would be.
std::optional<std::string> ReadOwnerFile(const std::filesystem::path& file);

// Reads a file that the game keeps in the data folder and writes again. Whatever stands there that cannot
// be read, as no regular file of the player's or as one that others may change, is set aside as
// NAME.damaged-N with one line that names it, so that the next write takes nothing of the player's.
std::optional<std::string> ReadKeptFile(const std::filesystem::path& file);
// The same, for a kept file whose reader refused what it holds.
void SetAsideUnreadable(const std::filesystem::path& file);
// For a kept file of which its reader took only a part: a second name keeps it whole, and it stays at its
// own name too, for the part that was read, until the next write takes its place.
void CopyAsidePartlyUnreadable(const std::filesystem::path& file);
// Writes a file of the data folder whole, making its folder in the data folder if it is missing.
[[nodiscard]] bool StoreDataFile(const std::filesystem::path& file, std::string_view content,
                                 engine::files::Access access = engine::files::Access::EVERYONE);
