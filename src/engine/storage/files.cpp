#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "engine/base/text.h"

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
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return {};
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return {};
  // One read of the size the file had a moment ago, rather than a buffer that copies itself as it grows;
  // whatever the file has gained since is added after.
  std::string content(fs::file_size(file, error), '\0');
  if (error) content.clear();
  stream.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<size_t>(stream.gcount()));
  if (stream) content.append(std::istreambuf_iterator<char>(stream), {});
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
  return std::ranges::all_of(text::Split(relativePath, '/'), IsBareName);
}

}  // namespace engine::files
