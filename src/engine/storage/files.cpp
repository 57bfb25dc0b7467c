#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    content.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return true;
}

bool WriteNew(int folder, const std::string& name, std::string_view content, mode_t mode) {
  unlinkat(folder, name.c_str(), 0);
  const int descriptor =
      openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (descriptor < 0) return false;
  const bool isWritten = WriteAll(descriptor, content) && fsync(descriptor) == 0;
  return close(descriptor) == 0 && isWritten;
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// One read of the size the file had a moment ago, rather than a buffer that copies itself as it grows; one
// byte more shows whether it has grown since.
std::optional<std::string> ReadRegular(int descriptor, size_t limit) {
  struct stat about{};
  if (fstat(descriptor, &about) != 0 || !S_ISREG(about.st_mode)) return {};
  if (static_cast<uintmax_t>(about.st_size) > limit) return {};
  std::string content(static_cast<size_t>(about.st_size) + 1, '\0');
  size_t size = 0;
  while (true) {
    const ssize_t count = read(descriptor, content.data() + size, content.size() - size);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {};
    if (count == 0) break;
    size += static_cast<size_t>(count);
    if (size > limit) return {};
    if (size == content.size()) content.resize(std::min(2 * size, limit) + 1);
  }
  content.resize(size);
  return content;
}

// Opening a pipe without O_NONBLOCK waits for a writer; what it is shows only once it is open.
std::optional<std::string> ReadAt(int folder, const char* name, size_t limit) {
  const int descriptor = openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return {};
  std::optional<std::string> content = ReadRegular(descriptor, limit);
  close(descriptor);
  return content;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file, size_t limit) {
  return ReadAt(AT_FDCWD, file.c_str(), limit);
}

bool Replace(const fs::path& file, std::string_view content, Access access) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const OpenFolder folder(file.parent_path());
  return folder.IsOpen() && folder.Replace(file.filename(), content, access);
}

OpenFolder::OpenFolder(fs::path folder) : path(std::move(folder)) {
  descriptor = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

OpenFolder::~OpenFolder() {
  if (descriptor >= 0) close(descriptor);
}

// Where the path leads now is where the folder was opened only if both are the same folder.
bool OpenFolder::LiesIn(const fs::path& outer) const {
  std::error_code error, outerError;
  const fs::path real = fs::canonical(path, error);
  const fs::path relative = real.lexically_relative(fs::canonical(outer, outerError));
  struct stat opened{}, found{};
  if (error || outerError || relative.empty() || *relative.begin() == ".." ||
      fstat(descriptor, &opened) != 0 || stat(real.c_str(), &found) != 0) {
    return false;
  }
  return IsSameFile(opened, found);
}

std::optional<std::string> OpenFolder::Read(const std::string& name, size_t limit) const {
  if (!IsOpen() || !IsBareName(name)) return {};
  return ReadAt(descriptor, name.c_str(), limit);
}

// The new content goes to a draft of its own, made afresh, which then takes the name.
bool OpenFolder::Replace(const std::string& name, std::string_view content, Access access) const {
  if (!IsOpen() || !IsBareName(name)) return false;
  const std::string draft = name + ".new";
  if (!WriteNew(descriptor, draft, content, access == Access::OWNER_ONLY ? 0600 : 0644) ||
      renameat(descriptor, draft.c_str(), descriptor, name.c_str()) != 0) {
    unlinkat(descriptor, draft.c_str(), 0);
    return false;
  }
  // A new name is on disk only once its folder is.
  fsync(descriptor);
  return true;
}

bool IsBareName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

bool StaysInside(std::string_view relativePath) {
  while (true) {
    const size_t slash = relativePath.find('/');
    if (!IsBareName(relativePath.substr(0, slash))) return false;
    if (slash == relativePath.npos) return true;
    relativePath.remove_prefix(slash + 1);
  }
}

}  // namespace engine::files
