#include "engine/storage/append_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Older(const std::string& name, int number) { return name + "." + std::to_string(number); }

}  // namespace

AppendFile::AppendFile(fs::path path, uintmax_t limit, int olderFiles)
    : path(std::move(path)), name(this->path.filename()), limit(limit), olderFiles(olderFiles) {}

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

// Renaming moves names, and follows no link. The oldest file has had its time, and is the one that goes.
void AppendFile::MoveAside() {
  Close();
  for (int number = olderFiles; number > 1; --number)
    folder->Rename(Older(name, number - 1), Older(name, number));
  if (olderFiles > 0) {
    folder->Rename(name, Older(name, 1));
  } else {
    folder->Remove(name);
  }
}

// The folder is opened again after a failure, in case it has come back since.
bool AppendFile::Open() {
  if (!folder || !folder->IsOpen()) folder.emplace(path.parent_path());
  descriptor = folder->OpenToAppend(name);
  struct stat about{};
  if (descriptor < 0 || fstat(descriptor, &about) != 0) {
    Close();
    return false;
  }
  size = static_cast<uintmax_t>(about.st_size);
  return true;
}

void AppendFile::Close() {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

}  // namespace engine
