#include "engine/storage/owner_check.h"

#include <endian.h>
#include <fmt/core.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAccessList = "system.posix_acl_access";
constexpr size_t kLargestUserEntry = 1 << 20;

// Whether a user other than the player has the group as their primary one, which its member list does not
// show. Users that cannot be read count as such a user.
bool IsAnotherUsersPrimaryGroup(gid_t id) {
  // The system keeps one place in the list of users for the whole process.
  static std::mutex listOfUsers;
  const std::lock_guard lock(listOfUsers);
  std::vector<char> buffer(16384);
  bool isFound = false;
  setpwent();
  for (;;) {
    passwd user{};
    passwd* next = nullptr;
    const int failure = getpwent_r(&user, buffer.data(), buffer.size(), &next);
    if (failure == ERANGE && buffer.size() < kLargestUserEntry) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (failure == ENOENT || (failure == 0 && !next)) break;
    if (failure != 0 || (user.pw_gid == id && user.pw_uid != geteuid())) {
      isFound = true;
      break;
    }
  }
  endpwent();
  return isFound;
}

// A group named after the player that holds no one else, which is how systems with a group for each user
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
  return !IsAnotherUsersPrimaryGroup(id);
}

std::optional<std::vector<char>> AccessListOf(const char* path) {
  const ssize_t size = getxattr(path, kAccessList, nullptr, 0);
  if (size < 0) return std::nullopt;
  std::vector<char> list(static_cast<size_t>(size));
  const ssize_t read = getxattr(path, kAccessList, list.data(), list.size());
  if (read < 0) return std::vector<char>{};
  list.resize(static_cast<size_t>(read));
  return list;
}

// An access list names users and groups beside the owner and the file's group, and its mask bounds what
// they and the file's group may do. Nothing when the file has no list beyond its mode; a list that cannot
// be read lets anyone write.
std::optional<bool> AccessListLetsOthersWrite(const char* path, const struct stat& about) {
  std::optional<std::vector<char>> list = AccessListOf(path);
  if (!list) return errno == ENODATA || errno == ENOTSUP ? std::nullopt : std::optional(true);
  posix_acl_xattr_header header{};
  const size_t entries =
      list->size() < sizeof header ? 0 : (list->size() - sizeof header) / sizeof(posix_acl_xattr_entry);
  if (list->size() != sizeof header + entries * sizeof(posix_acl_xattr_entry)) return true;
  std::memcpy(&header, list->data(), sizeof header);
  if (le32toh(header.a_version) != POSIX_ACL_XATTR_VERSION) return true;
  bool maskLetsWrite = true, othersWrite = false, namedOrGroupWrite = false;
  for (size_t at = 0; at < entries; ++at) {
    posix_acl_xattr_entry entry{};
    std::memcpy(&entry, list->data() + sizeof header + at * sizeof entry, sizeof entry);
    const bool writes = (le16toh(entry.e_perm) & ACL_WRITE) != 0;
    const uint32_t id = le32toh(entry.e_id);
    switch (le16toh(entry.e_tag)) {
      case ACL_USER:
        namedOrGroupWrite |= writes && id != geteuid();
        break;
      case ACL_GROUP_OBJ:
        namedOrGroupWrite |= writes && !IsThePlayersOwnGroup(about.st_gid);
        break;
      case ACL_GROUP:
        namedOrGroupWrite |= writes && !IsThePlayersOwnGroup(id);
        break;
      case ACL_MASK:
        maskLetsWrite = writes;
        break;
      case ACL_OTHER:
        othersWrite = writes;
        break;
      default:
        break;
    }
  }
  return othersWrite || (maskLetsWrite && namedOrGroupWrite);
}

bool IsWritableByOthers(const char* path, const struct stat& about) {
  if ((about.st_mode & S_IWOTH) != 0) return true;
  if (const std::optional<bool> byList = AccessListLetsOthersWrite(path, about)) return *byList;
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
  return IsThePlayersOrTheSystems(about) &&
         (!IsWritableByOthers(folder.c_str(), about) || (about.st_mode & S_ISVTX) != 0);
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
  if (IsWritableByOthers(real.c_str(), about)) return "others than its owner may write it";
  // A link in a folder that others may write can be turned to lead elsewhere.
  if (auto why = WhyOthersMayChangeAbove(given)) return why;
  return WhyOthersMayChangeAbove(real);
}

}  // namespace engine::files
