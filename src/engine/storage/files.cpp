#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

bool WriteNew(const fs::path& file, std::string_view content, mode_t mode) {
  unlink(file.c_str());
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (descriptor < 0) return false;
  const bool isWritten = WriteAll(descriptor, content) && fsync(descriptor) == 0;
  return close(descriptor) == 0 && isWritten;
}

// A new name is on disk only once its folder is.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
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

}  // namespace

std::optional<std::string> Read(const fs::path& file, size_t limit) {
  // Opening a pipe without O_NONBLOCK waits for a writer; what it is shows only once it is open.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return {};
  std::optional<std::string> content = ReadRegular(descriptor, limit);
  close(descriptor);
  return content;
}

bool Replace(const fs::path& file, std::string_view content, Access access) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path draft = file.string() + ".new";
  if (!WriteNew(draft, content, access == Access::OWNER_ONLY ? 0600 : 0644) ||
      rename(draft.c_str(), file.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  SyncFolder(file.parent_path());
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
