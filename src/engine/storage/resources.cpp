/*
 * Looks a name up in an ordered list of folders and reads the first regular file that fits. Until
 * the folders are set, nothing is found.
 */
#include "engine/storage/resources.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

PerRun<std::vector<fs::path>> searched;

}  // namespace

void Resources::SetFolders(std::vector<fs::path> folders) { *searched = std::move(folders); }

std::optional<fs::path> Resources::Find(std::string_view name) {
  if (!files::StaysInside(name)) return {};
  for (const fs::path& folder : *searched) {
    // Each folder is tried with all endings before the next, so a .txt in the first wins over a
    // .json in the second.
    for (const char* ending : {"", ".json", ".txt"}) {
      fs::path file = folder / (std::string(name) + ending);
      if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
  }
  return {};
}

std::optional<std::string> Resources::TryRead(std::string_view name) {
  const auto file = Find(name);
  return file ? files::Read(*file) : std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view name) {
  auto content = TryRead(name);
  if (!content) Log::Error("The resource '{}' is missing", name);
  return content;
}

}  // namespace engine
