#include "core/data/format/whole_file.h"

#include "core/data/format/format_error.h"
#include "engine/storage/files.h"

namespace Data {
namespace {

namespace fs = std::filesystem;

// Only for the message, once the reading has failed: a look at the file that opens nothing.
std::string WhyUnread(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) return "is not a regular file";
  if (fs::is_regular_file(status) && fs::file_size(path, error) > kLargestFile) {
    return "is larger than " + std::to_string(kLargestFile >> 20) + " MB";
  }
  return "cannot be read";
}

}  // namespace

std::string ReadWholeFile(const fs::path& path) {
  std::optional<std::string> content = engine::files::Read(path, kLargestFile);
  if (!content) throw FormatError(path.string() + ": " + WhyUnread(path));
  return std::move(*content);
}

void WriteWholeFile(const fs::path& path, std::string_view content) {
  if (!engine::files::Replace(path, content)) throw FormatError(path.string() + ": cannot be written");
}

}  // namespace Data
