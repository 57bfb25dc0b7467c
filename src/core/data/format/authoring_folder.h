#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/format/authoring_text.h"
#include "engine/storage/files.h"

namespace Data {

// The authoring files of one data set: levels/1.txt, levels/2.txt, ..., the package description and the
// package file. Whatever reads or writes throws a FormatError that names the file.
class AuthoringFolder {
 public:
  // `dataFolder` holds "Data/text"; `postfix` is the data set's name and may be empty. A name
  // that would lead out of that folder is refused, and so is a folder of files that is a link leading out.
  AuthoringFolder(const std::filesystem::path& dataFolder, const std::string& postfix);

  const std::filesystem::path& Path() const { return folder_; }
  std::filesystem::path LevelFolder() const { return folder_ / "levels"; }
  std::filesystem::path LevelPath(int number) const;
  std::filesystem::path PackInfoPath() const { return folder_ / "PackInfo.txt"; }
  std::filesystem::path PackPath() const { return folder_ / "Pack.txt"; }

  bool HasLevel(int number) const;
  Level LoadLevel(int number) const;
  void SaveLevel(int number, const Level& level) const;

  PackInfo LoadPackInfo() const;
  // Gathers the level files into packages, giving each level its place and its package's cost. A missing file
  // ends its package early; the later packages keep their own numbers.
  std::vector<Pack> BuildPacks(const PackInfo& info) const;
  void SavePacks(const std::vector<Pack>& packs) const;

  // Reads a file whole, which must lie in the data folder.
  std::string Read(const std::filesystem::path& path) const;
  // Reads a bulk-change file, which must lie in the data folder.
  std::vector<LevelInfo> LoadLevelInfos(const std::filesystem::path& file) const;
  // Makes the folder, and writes a file whole, at a path below the data folder; only inside it.
  void MakeFolder(const std::filesystem::path& folder) const;
  void Save(const std::filesystem::path& path, std::string_view content) const;

 private:
  // Opens the folder once, and throws unless it lies in the data folder, links followed. What goes through it
  // stays there, however its path is turned elsewhere meanwhile.
  engine::files::OpenFolder OpenInside(const std::filesystem::path& folder) const;
  template <class Value>
  Value Load(const std::filesystem::path& path, Value (*read)(std::string_view)) const;

  std::filesystem::path dataFolder_;
  std::filesystem::path folder_;
};

}  // namespace Data
