#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  }
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::runtime_error("the data folder " + folder.string() + " cannot be opened");
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  close(descriptor);
  throw std::runtime_error("another copy of the game is already running on the data folder " +
                           folder.string());
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace engine
