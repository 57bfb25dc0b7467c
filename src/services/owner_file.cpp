#include "services/owner_file.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/owner_check.h"

std::optional<std::string> ReadOwnerFile(const std::filesystem::path& file) {
  std::error_code failure;
  const std::filesystem::path real = std::filesystem::canonical(file, failure);
  if (failure) return std::nullopt;
  if (const auto why = engine::files::WhyOthersMayChange(file)) {
    engine::Log::Warning("{} is ignored, because {}", file.string(), *why);
    return std::nullopt;
  }
  return engine::files::Read(real);
}
