/*
 * Makes the missing part of a folder path one level at a time, and holds a folder against a second
 * running copy with an flock on a descriptor. The two share no state, but the lock makes nothing
 * itself, so its folder has to exist first.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/owner_check.h"

namespace engine {

namespace fs = std::filesystem;

namespace files {

std::optional<std::string> MakePlayersFolder(const fs::path& folder) {
  std::error_code error;
  fs::path there = fs::absolute(folder, error).lexically_normal();
  // A trailing slash leaves an empty last name, which would be collected below as a folder to
  // make.
  if (!there.has_filename()) there = there.parent_path();
  std::vector<std::string> missing;
  // With only /home/a there, /home/a/x/y collects y, then x; read in reverse, x is made before y.
  while (!fs::exists(there, error)) {
    if (!there.has_relative_path()) return "it cannot be found";
    missing.push_back(there.filename());
    there = there.parent_path();
  }
  if (missing.empty()) return {};
  if (auto why = WhyOthersMayChange(there)) {
    return why->starts_with("others than the player may change")
               ? *why
               : fmt::format("others than the player may change the folder {}", there.string());
  }
  std::optional<OpenFolder> made;
  made.emplace(there);
  for (const std::string& name : std::views::reverse(missing)) {
    made.emplace(made->Inner(name, true));
    if (!made->IsOpen()) return fmt::format("the folder {} cannot be made", made->Path().string());
  }
  return {};
}

}  // namespace files

FolderLock::FolderLock(const std::filesystem::path& folder) {
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::runtime_error("the data folder " + folder.string() + " cannot be opened");
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // No destructor runs for a constructor that throws, so the descriptor is closed here.
  close(descriptor);
  throw std::runtime_error("another copy of the game is already running on the data folder " +
                           folder.string());
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace engine
