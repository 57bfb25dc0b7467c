#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

namespace files {

// Makes the folders missing on the way to `folder` for the player alone, each below the last one opened and
// none through a link, once the nearest folder that is there has passed the owner rule. Answers why not.
std::optional<std::string> MakePlayersFolder(const std::filesystem::path& folder);

}  // namespace files

// Keeps every other copy of the program out of a folder, until this one ends in any way. Throws
// std::runtime_error when it cannot. The folder is made and checked before, as by files::MakePlayersFolder.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace engine
