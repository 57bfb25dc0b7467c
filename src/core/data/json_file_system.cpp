#include "core/data/json_file_system.h"

#include <nlohmann/json.hpp>

#include "core/data/format/whole_file.h"
#include "engine/base/json_text.h"
#include "services/settings.h"

namespace {

PerRun<std::optional<std::filesystem::path>> dataPath;

}  // namespace

Json::IJsonFileSystem& Json::JsonFileSystem::Installed() {
  if (!HasVaileFileSystem()) SetFileSystem(std::make_unique<ResourceFileSystem>());
  return **fsInterface;
}

std::filesystem::path ResourceFileSystem::DataPath() {
  return dataPath->value_or(Settings::Current().dataDir);
}
void ResourceFileSystem::SetDataPath(std::filesystem::path folder) { *dataPath = std::move(folder); }

std::string ResourceFileSystem::Read(const std::string& path) {
  return Data::ReadWholeFile(DataPath() / "Data/text" / *subPath / (path + ".txt"));
}

std::string ResourceFileSystem::LoadContext(const std::string& key, const IsRecord& isRecord) {
  const auto record = Prefs::ReadString(key, [&isRecord](std::string_view stored) {
    return isRecord(stored) ? std::optional<std::string>(stored) : std::nullopt;
  });
  return record.value_or("");
}

void ResourceFileSystem::Write(const std::string& path, const std::string& /*content*/) {
  Log::Error("ResourceFileSystem.Write is not implemented while writing {}", path);
}
