#include "engine/storage/owner_check.h"

#include <fmt/core.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// A group named after the player that lists no one else, which is how systems with a group for each user
// make every user's files: writable by that group is writable by the player alone.
bool IsThePlayersOwnGroup(gid_t id) {
  if (id != getegid()) return false;
  std::vector<char> buffer(16384);
  passwd player{};
  passwd* foundPlayer = nullptr;
  group found{};
  group* foundGroup = nullptr;
  if (getpwuid_r(geteuid(), &player, buffer.data(), buffer.size() / 2, &foundPlayer) != 0 || !foundPlayer ||
      getgrgid_r(id, &found, buffer.data() + buffer.size() / 2, buffer.size() / 2, &foundGroup) != 0 ||
      !foundGroup || std::string_view(found.gr_name) != player.pw_name) {
    return false;
  }
  for (char** member = found.gr_mem; *member; ++member) {
    if (std::string_view(*member) != player.pw_name) return false;
  }
  return true;
}

bool IsWritableByOthers(const struct stat& about) {
  if ((about.st_mode & S_IWOTH) != 0) return true;
  return (about.st_mode & S_IWGRP) != 0 && !IsThePlayersOwnGroup(about.st_gid);
}

bool IsThePlayersOrTheSystems(const struct stat& about) {
  return about.st_uid == geteuid() || about.st_uid == 0;
}

// Whoever may write a folder may put another file in the place of one in it, or another folder in the place
// of one below it; in a sticky folder, such as /tmp, only in the place of their own.
bool IsOnlyThePlayersToChange(const fs::path& folder) {
  struct stat about{};
  if (stat(folder.c_str(), &about) != 0) return false;
  return IsThePlayersOrTheSystems(about) && (!IsWritableByOthers(about) || (about.st_mode & S_ISVTX) != 0);
}

std::optional<std::string> WhyOthersMayChangeAbove(const fs::path& path) {
  for (fs::path folder = path.parent_path();; folder = folder.parent_path()) {
    if (!IsOnlyThePlayersToChange(folder)) {
      return fmt::format("others than the player may change the folder {}", folder.string());
    }
    if (folder == folder.root_path()) return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> WhyOthersMayChange(const fs::path& path) {
  std::error_code failure;
  fs::path given = fs::absolute(path, failure).lexically_normal();
  if (!given.has_filename()) given = given.parent_path();
  const fs::path real = fs::canonical(path, failure);
  struct stat about{};
  if (failure || stat(real.c_str(), &about) != 0) return "it cannot be found";
  const bool isOwned = S_ISDIR(about.st_mode) ? IsThePlayersOrTheSystems(about) : about.st_uid == geteuid();
  if (!isOwned) return "it belongs to another user";
  if (IsWritableByOthers(about)) return "others than its owner may write it";
  // A link in a folder that others may write can be turned to lead elsewhere.
  if (auto why = WhyOthersMayChangeAbove(given)) return why;
  return WhyOthersMayChangeAbove(real);
}

}  // namespace engine::files
