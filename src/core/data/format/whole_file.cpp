/*
 * Reads and writes whole files through the engine and turns its plain failure results into a
 * FormatError that starts with the path. Each operation exists for a path and for an opened
 * folder, and both forms end in one of the two Checked overloads. The reason for a failed read is
 * worked out only afterwards, by WhyUnread.
 */
#include "core/data/format/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/data/format/format_error.h"
#include "engine/storage/files.h"

namespace Data {
namespace {

namespace fs = std::filesystem;

// Only for the message, once the reading has failed: a look at the file that opens nothing. Through a folder,
// a link is no regular file either.
std::string WhyUnread(const fs::path& path, bool isThroughFolder) {
  std::error_code error;
  // The overloads with an error code do not throw, so a failing look cannot replace the
  // FormatError. A missing file matches none of the tests and ends as "cannot be read".
  const fs::file_status status = isThroughFolder ? fs::symlink_status(path, error) : fs::status(path, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) return "is not a regular file";
  struct stat about{};
  if (isThroughFolder && lstat(path.c_str(), &about) == 0 && about.st_uid != geteuid()) {
    return "belongs to another user";
  }
  if (fs::is_regular_file(status) && fs::file_size(path, error) > kLargestFile) {
    // Shifting by 20 bits turns bytes into MB, so the message follows kLargestFile.
    return "is larger than " + std::to_string(kLargestFile >> 20) + " MB";
  }
  return "cannot be read";
}

std::string Checked(std::optional<std::string> content, const fs::path& path, bool isThroughFolder) {
  if (!content) throw FormatError(path.string() + ": " + WhyUnread(path, isThroughFolder));
  return std::move(*content);
}

void Checked(bool isWritten, const fs::path& path) {
  if (!isWritten) throw FormatError(path.string() + ": cannot be written");
}

}  // namespace

std::string ReadWholeFile(const fs::path& path) {
  return Checked(engine::files::Read(path, kLargestFile), path, false);
}

void WriteWholeFile(const fs::path& path, std::string_view content) {
  Checked(engine::files::Replace(path, content), path);
}

std::string ReadWholeFile(const engine::files::OpenFolder& folder, const fs::path& path) {
  // Only the last part of the path is looked up in the opened folder; the full path serves the
  // error message.
  return Checked(folder.Read(path.filename(), kLargestFile), path, true);
}

void WriteWholeFile(const engine::files::OpenFolder& folder, const fs::path& path, std::string_view content) {
  Checked(folder.Replace(path.filename(), content), path);
}

}  // namespace Data
