/*
 * Reads, writes, renames and lists files relative to folders held open by descriptor, so that a
 * path that changes later does not lead the work elsewhere. The helpers at the top do the raw
 * input and output, and OpenFolder's methods check a given name with IsBareName before it reaches
 * the system. A replacement goes in a fixed order: write a fresh draft, sync it, rename it over
 * the old name, sync the folder. A folder that failed to open, or was moved from, holds -1, and
 * its methods then refuse or find nothing.
 */
#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ranges>
#include <utility>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the content, so the rest goes round again. An interrupted one
    // returns -1, which counts as zero bytes here.
    content.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return true;
}

mode_t ModeFor(Access access) { return access == Access::OWNER_ONLY ? 0600 : 0644; }

bool WriteNew(int folder, const std::string& name, std::string_view content, Access access) {
  // O_EXCL below refuses a name that is taken, so a stale file goes first. Unlinking removes a
  // link itself and not its target, and if it fails the open fails too.
  unlinkat(folder, name.c_str(), 0);
  const int descriptor =
      openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ModeFor(access));
  if (descriptor < 0) return false;
  // The content has to be on disk before a rename gives it the real name, or a crash could leave
  // that name with an incomplete file.
  const bool isWritten = WriteAll(descriptor, content) && fsync(descriptor) == 0;
  // The close comes first in the condition so that it also happens after a failed write.
  return close(descriptor) == 0 && isWritten;
}

// Inode numbers are unique only within one device, so both are compared.
bool IsSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsPlayersFile(const struct stat& about) { return S_ISREG(about.st_mode) && about.st_uid == geteuid(); }

// PLAYERS demands a file owned by the player and reached through no link; ANYONES takes any
// regular file and follows links.
enum class Whose { ANYONES, PLAYERS };

// One read of the size the file had a moment ago, rather than a buffer that copies itself as it grows; one
// byte more shows whether it has grown since.
std::optional<std::string> ReadRegular(int descriptor, size_t limit, Whose whose) {
  struct stat about{};
  if (fstat(descriptor, &about) != 0 || !S_ISREG(about.st_mode)) return {};
  if (whose == Whose::PLAYERS && !IsPlayersFile(about)) return {};
  if (static_cast<uintmax_t>(about.st_size) > limit) return {};
  // For a file of 10 bytes the buffer has 11: the first read fills 10, and the second has room for
  // one and returns 0 at the end. Without the spare byte it would ask for nothing, and the 0 would
  // say nothing about growth.
  std::string content(static_cast<size_t>(about.st_size) + 1, '\0');
  size_t size = 0;
  while (true) {
    const ssize_t count = read(descriptor, content.data() + size, content.size() - size);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {};
    if (count == 0) break;
    size += static_cast<size_t>(count);
    if (size > limit) return {};
    // Here the size is at most the limit, so the buffer grows by at least one byte. At the limit
    // itself that single byte is what reveals a file that is too large.
    if (size == content.size()) content.resize(std::min(2 * size, limit) + 1);
  }
  content.resize(size);
  return content;
}

// Opening a pipe without O_NONBLOCK waits for a writer; what it is shows only once it is open.
std::optional<std::string> ReadAt(int folder, const char* name, size_t limit, Whose whose) {
  const int links = whose == Whose::PLAYERS ? O_NOFOLLOW : 0;
  const int descriptor = openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | links);
  if (descriptor < 0) return {};
  std::optional<std::string> content = ReadRegular(descriptor, limit, whose);
  close(descriptor);
  return content;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file, size_t limit) {
  return ReadAt(AT_FDCWD, file.c_str(), limit, Whose::ANYONES);
}

bool Replace(const fs::path& file, std::string_view content, Access access) {
  std::error_code error;
  // The error is ignored because a folder that is still missing fails to open below.
  fs::create_directories(file.parent_path(), error);
  const OpenFolder folder(file.parent_path());
  return folder.IsOpen() && folder.Replace(file.filename(), content, access);
}

OpenFolder::OpenFolder(fs::path folder) : path(std::move(folder)) {
  // A path such as "save.txt" has an empty parent, which means the current folder. A failed open
  // leaves -1, which IsOpen reports.
  descriptor = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Takes over the descriptor and closes it in the end; -1 stands for a folder that could not be
// opened.
OpenFolder::OpenFolder(fs::path folder, int descriptor) : path(std::move(folder)), descriptor(descriptor) {}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

OpenFolder::~OpenFolder() {
  if (descriptor >= 0) close(descriptor);
}

// Where the path leads now is where the folder was opened only if both are the same folder.
bool OpenFolder::LiesIn(const fs::path& outer) const {
  std::error_code error, outerError;
  const fs::path real = fs::canonical(path, error);
  // For an outer "/home/a", "/home/a/saves" gives "saves" and the folder itself gives ".", and
  // both pass; "/home/b" gives "../b" and is refused.
  const fs::path relative = real.lexically_relative(fs::canonical(outer, outerError));
  struct stat opened{}, found{};
  if (error || outerError || relative.empty() || *relative.begin() == ".." ||
      fstat(descriptor, &opened) != 0 || stat(real.c_str(), &found) != 0) {
    return false;
  }
  return IsSameFile(opened, found);
}

OpenFolder OpenFolder::Inner(const std::string& name, bool make) const {
  if (!IsOpen() || !IsBareName(name)) return {path / name, -1};
  // The result is not needed: a folder that exists already is fine, and any other failure shows
  // when it is opened.
  if (make) mkdirat(descriptor, name.c_str(), 0700);
  return {path / name, openat(descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
}

Found OpenFolder::Find(const std::string& name) const {
  struct stat about{};
  if (!IsOpen()) return Found::NOTHING;
  if (!IsBareName(name)) return Found::SOMETHING_ELSE;
  if (fstatat(descriptor, name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0) {
    // Only ENOENT proves that the name is free. Any other error counts as something standing
    // there, so that a caller does not take the name for unused.
    return errno == ENOENT ? Found::NOTHING : Found::SOMETHING_ELSE;
  }
  return IsPlayersFile(about) ? Found::PLAYERS_FILE : Found::SOMETHING_ELSE;
}

std::string OpenFolder::WhatIs(const std::string& name) const {
  struct stat about{};
  if (!IsOpen() || !IsBareName(name)) return "what cannot be looked at";
  if (fstatat(descriptor, name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? "nothing" : "what cannot be looked at";
  }
  if (S_ISLNK(about.st_mode)) return "a link";
  if (S_ISDIR(about.st_mode)) return "a folder";
  if (S_ISFIFO(about.st_mode)) return "a pipe";
  if (!S_ISREG(about.st_mode)) return "a device or a socket";
  return about.st_uid == geteuid() ? "a file of the player's" : "a file of another user";
}

std::optional<std::string> OpenFolder::Read(const std::string& name, size_t limit) const {
  if (!IsOpen() || !IsBareName(name)) return {};
  return ReadAt(descriptor, name.c_str(), limit, Whose::PLAYERS);
}

bool OpenFolder::Replace(const std::string& name, std::string_view content, Access access) const {
  // The draft lies in the same folder, so the rename stays on one file system and swaps the files
  // in one step. Until then the old file is untouched.
  const std::string draft = name + ".new";
  if (!WriteFresh(draft, content, access) || !Rename(draft, name)) {
    Remove(draft);
    return false;
  }
  return true;
}

bool OpenFolder::WriteFresh(const std::string& name, std::string_view content, Access access) const {
  return IsOpen() && IsBareName(name) && WriteNew(descriptor, name, content, access);
}

int OpenFolder::OpenToAppend(const std::string& name) const {
  if (!IsOpen() || !IsBareName(name)) return -1;
  // With O_NONBLOCK, a pipe without a reader fails at once instead of waiting. The checks follow
  // on the open descriptor, so they concern the very file that will be written.
  const int file =
      openat(descriptor, name.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  struct stat about{};
  if (file < 0) return -1;
  // Setting the flags to O_APPEND alone clears O_NONBLOCK, which was wanted only for the opening.
  if (fstat(file, &about) != 0 || !IsPlayersFile(about) || fcntl(file, F_SETFL, O_APPEND) != 0) {
    close(file);
    return -1;
  }
  // The lines may carry the player's ids.
  fchmod(file, S_IRUSR | S_IWUSR);
  return file;
}

// A new name is on disk only once its folder is.
bool OpenFolder::Rename(const std::string& from, const std::string& to) const {
  if (!IsOpen() || !IsBareName(from) || !IsBareName(to) ||
      renameat(descriptor, from.c_str(), descriptor, to.c_str()) != 0) {
    return false;
  }
  fsync(descriptor);
  return true;
}

bool OpenFolder::Remove(const std::string& name) const {
  return IsOpen() && IsBareName(name) && unlinkat(descriptor, name.c_str(), 0) == 0;
}

std::optional<std::string> OpenFolder::SetAside(const std::string& name, bool keepInPlace) const {
  struct stat original{};
  if (!IsOpen() || !IsBareName(name) ||
      fstatat(descriptor, name.c_str(), &original, AT_SYMLINK_NOFOLLOW) != 0) {
    return {};
  }
  // Numbers are tried from 1 up: with NAME.damaged-1 taken by another file, the answer is
  // NAME.damaged-2.
  for (int number = 1;; ++number) {
    const std::string aside = name + ".damaged-" + std::to_string(number);
    struct stat about{};
    if (fstatat(descriptor, aside.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0) {
      // A file that stays in place needs its second name once.
      if (keepInPlace && IsSameFile(about, original)) return aside;
      continue;
    }
    // A file system without links moves the file instead.
    if (keepInPlace && linkat(descriptor, name.c_str(), descriptor, aside.c_str(), 0) == 0) {
      fsync(descriptor);
      return aside;
    }
    return Rename(name, aside) ? std::optional(aside) : std::nullopt;
  }
}

std::vector<std::string> OpenFolder::Names() const {
  std::vector<std::string> names;
  // closedir closes the descriptor that the listing was given, so it gets a copy and the folder
  // stays open.
  const int copy = IsOpen() ? dup(descriptor) : -1;
  DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
  if (!listing) {
    // The copy is still ours to close when fdopendir fails.
    if (copy >= 0) close(copy);
    return names;
  }
  // A copied descriptor shares its reading position with the original, so without this a second
  // call would start where the first one ended.
  rewinddir(listing);
  while (const dirent* entry = readdir(listing)) {
    if (IsBareName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  closedir(listing);
  // readdir promises no order; sorting makes the result the same each time.
  std::ranges::sort(names);
  return names;
}

OpenFolder FolderOf(const fs::path& root, const fs::path& file, bool make) {
  // With root "/data" and file "/data/a/b/x", this is "a/b", and the loop opens "/data", then "a",
  // then "b". A file directly in the root gives ".", which the loop skips.
  const fs::path inner = file.parent_path().lexically_normal().lexically_relative(root.lexically_normal());
  if (inner.empty() || *inner.begin() == "..") return OpenFolder(file.parent_path());
  std::optional<OpenFolder> folder;
  folder.emplace(root);
  for (const fs::path& name : inner) {
    // The inner folder is opened before emplace destroys the outer one. After a failed step the
    // folder is closed, and Inner on a closed folder gives another closed one, so the failure
    // reaches the caller.
    if (name != ".") folder.emplace(folder->Inner(name, make));
  }
  return std::move(*folder);
}

bool IsBareName(std::string_view name) {
  // The length is given because the text would otherwise end at its zero byte. A zero inside a
  // name would cut it short when it is passed on as a C string.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

bool StaysInside(std::string_view relativePath) {
  while (true) {
    const size_t slash = relativePath.find('/');
    // Each piece must be a bare name: "a/b" passes, while "a/../b" fails at "..", and "/a" and
    // "a/" fail at an empty piece.
    if (!IsBareName(relativePath.substr(0, slash))) return false;
    if (slash == relativePath.npos) return true;
    relativePath.remove_prefix(slash + 1);
  }
}

}  // namespace engine::files
