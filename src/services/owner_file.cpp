#include "services/owner_file.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

std::optional<std::string> ReadOwnerFile(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::error_code failure;
  const perms permissions = std::filesystem::status(file, failure).permissions();
  if (failure) return std::nullopt;
  if ((permissions & (perms::group_write | perms::others_write)) != perms::none) {
    engine::Log::Warning("{} is ignored, because others than its owner may write it", file.string());
    return std::nullopt;
  }
  return engine::files::Read(file);
}
