/*
 * Supplies the file system behind JsonFileSystem, creating a ResourceFileSystem at first use if
 * none was set. Authoring texts are read from the data set's folder and save records from the
 * preferences.
 */
#include "core/data/json_file_system.h"

#include "core/data/format/authoring_folder.h"
#include "core/data/format/format_error.h"
#include "services/settings.h"

namespace {

PerRun<std::optional<std::filesystem::path>> dataPath;

}  // namespace

Json::IJsonFileSystem& Json::JsonFileSystem::Installed() {
  if (!HasVaileFileSystem()) SetFileSystem(std::make_unique<ResourceFileSystem>());
  // The object stays owned by fsInterface, so this reference ends when SetFileSystem installs
  // another.
  return **fsInterface;
}

std::filesystem::path ResourceFileSystem::DataPath() {
  // Asked anew on each call: until a path is set, a change of the settings' folder takes effect at
  // the next read.
  return dataPath->value_or(Settings::Current().dataDir);
}
void ResourceFileSystem::SetDataPath(std::filesystem::path folder) { *dataPath = std::move(folder); }

// The names come from the files themselves, so they must not lead out of the data set.
std::string ResourceFileSystem::Read(const std::string& path) {
  const std::string name = path + ".txt";
  if (!engine::files::StaysInside(name))
    throw Data::FormatError("'" + path + "' is not a file of the data set");
  const Data::AuthoringFolder folder(DataPath(), *subPath);
  return folder.Read(folder.Path() / name);
}

std::string ResourceFileSystem::LoadContext(const std::string& key, const IsRecord& isRecord) {
  const auto record = Prefs::ReadString(key, [&isRecord](std::string_view stored) {
    return isRecord(stored) ? std::optional<std::string>(stored) : std::nullopt;
  });
  // A missing record and a refused one look the same to the caller: both are empty.
  return record.value_or("");
}

void ResourceFileSystem::Write(const std::string& path, const std::string& /*content*/) {
  Log::Error("ResourceFileSystem.Write is not implemented while writing {}", path);
}
