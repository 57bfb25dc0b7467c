#pragma once

#include <filesystem>

#include "engine/prelude.h"

namespace Json {

// Where JSON texts are kept: authoring files by path, and save records by key.
class IJsonFileSystem {
 public:
  virtual ~IJsonFileSystem() = default;
  // Throws when there is no such file.
  virtual std::string Read(const std::string& path) = 0;
  virtual void Write(const std::string& path, const std::string& content) = 0;
  // Whether a stored text is a sound record.
  using IsRecord = std::function<bool(std::string_view)>;
  // The record under `key`, which `isRecord` has read; empty when nothing sound is stored.
  virtual std::string LoadContext(const std::string& key, const IsRecord& isRecord) = 0;
  virtual void SaveContext(const std::string& key, const std::string& content) = 0;
};

// Forwards to the installed file system, which is a ResourceFileSystem unless another was set before its
// first use.
class JsonFileSystem {
 public:
  static void SetFileSystem(std::unique_ptr<IJsonFileSystem> fileSystem) {
    *fsInterface = std::move(fileSystem);
  }
  static bool HasVaileFileSystem() { return *fsInterface != nullptr; }

  static std::string Read(const std::string& path) { return Installed().Read(path); }
  static void Write(const std::string& path, const std::string& content) { Installed().Write(path, content); }
  static std::string LoadContext(const std::string& key, const IJsonFileSystem::IsRecord& isRecord) {
    return Installed().LoadContext(key, isRecord);
  }
  static void SaveContext(const std::string& key, const std::string& content) {
    Installed().SaveContext(key, content);
  }

 private:
  static IJsonFileSystem& Installed();

  static inline PerRun<std::unique_ptr<IJsonFileSystem>> fsInterface;
};

}  // namespace Json

// Keeps save records in the preferences, and reads authoring files from the project data folder.
class ResourceFileSystem final : public Json::IJsonFileSystem {
 public:
  // The folder that holds "Data"; the player's data folder until it is set.
  static std::filesystem::path DataPath();
  static void SetDataPath(std::filesystem::path folder);
  // The name of the data set.
  static inline PerRun<std::string> subPath;

  std::string Read(const std::string& path) override;
  void Write(const std::string& path, const std::string& content) override;
  // A text that `isRecord` refuses, or a value of another kind, is damage.
  std::string LoadContext(const std::string& key, const IsRecord& isRecord) override;
  void SaveContext(const std::string& key, const std::string& content) override {
    Prefs::SetString(key, content);
  }
};
