#include "engine/storage/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path Older(const fs::path& path, int number) { return path.string() + "." + std::to_string(number); }

}  // namespace

AppendFile::AppendFile(fs::path path, uintmax_t limit, int olderFiles)
    : path(std::move(path)), limit(limit), olderFiles(olderFiles) {}

AppendFile::~AppendFile() { Close(); }

bool AppendFile::Append(std::string_view text) {
  if (descriptor < 0 && !Open()) return false;
  if (size > 0 && size + text.size() > limit) {
    MoveAside();
    if (!Open()) return false;
  }
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Close();
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
    size += static_cast<uintmax_t>(written);
  }
  return true;
}

// Renaming moves names, and follows no link.
void AppendFile::MoveAside() {
  Close();
  for (int number = olderFiles; number > 1; --number) {
    rename(Older(path, number - 1).c_str(), Older(path, number).c_str());
  }
  if (olderFiles > 0) {
    rename(path.c_str(), Older(path, 1).c_str());
  } else {
    unlink(path.c_str());
  }
}

bool AppendFile::Open() {
  // Without O_NONBLOCK, opening a pipe would wait for a reader; what the file is shows once it is open.
  descriptor = open(path.c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  struct stat about{};
  if (descriptor < 0 || fstat(descriptor, &about) != 0 || !S_ISREG(about.st_mode) ||
      fcntl(descriptor, F_SETFL, O_APPEND) != 0) {
    Close();
    return false;
  }
  // The lines may carry the player's ids.
  fchmod(descriptor, S_IRUSR | S_IWUSR);
  size = static_cast<uintmax_t>(about.st_size);
  return true;
}

void AppendFile::Close() {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

}  // namespace engine
