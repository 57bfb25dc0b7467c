#include "services/owner_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

bool IsWritableByOthers(const struct stat& about) { return (about.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// Whoever may write a folder may put another file in the place of one in it, or another folder in the place
// of one below it; in a sticky folder, such as /tmp, only in the place of their own.
bool IsOnlyThePlayersToChange(const fs::path& folder) {
  struct stat about{};
  if (stat(folder.c_str(), &about) != 0) return false;
  const bool isOwnedByPlayer = about.st_uid == geteuid() || about.st_uid == 0;
  return isOwnedByPlayer && (!IsWritableByOthers(about) || (about.st_mode & S_ISVTX) != 0);
}

std::optional<std::string> Refuse(const fs::path& file, std::string_view reason) {
  engine::Log::Warning("{} is ignored, because {}", file.string(), reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadOwnerFile(const fs::path& file) {
  std::error_code failure;
  const fs::path real = fs::canonical(file, failure);
  struct stat about{};
  if (failure || stat(real.c_str(), &about) != 0) return std::nullopt;
  if (about.st_uid != geteuid()) return Refuse(file, "it belongs to another user");
  if (IsWritableByOthers(about)) return Refuse(file, "others than its owner may write it");
  for (fs::path folder = real.parent_path();; folder = folder.parent_path()) {
    if (!IsOnlyThePlayersToChange(folder)) {
      return Refuse(file, fmt::format("others than the player may change the folder {}", folder.string()));
    }
    if (folder == folder.root_path()) break;
  }
  return engine::files::Read(real);
}
