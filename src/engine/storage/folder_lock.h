#pragma once

#include <filesystem>

namespace engine {

// Makes a folder and keeps every other copy of the program out of it, until this one ends in any way.
// Throws std::runtime_error when it cannot.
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
