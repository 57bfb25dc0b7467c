/*
 * Writes the levels of a root as numbered text files, one folder per package, and returns the
 * folder above them. The folder object made under Assets only supplies a path; the other one does
 * the writing.
 */
#include "editor/files/level_export.h"

#include <fmt/core.h>

#include "core/data/format/authoring_folder.h"

namespace {

std::string FolderName(size_t position, std::string packageName) {
  // Without dots and slashes, a name cannot lead into another folder.
  constexpr std::string_view kDropped = "_ ./\\";
  // The zero character is tested apart because a view of the literal ends before it.
  std::erase_if(packageName, [&](char c) { return c == '\0' || kDropped.find(c) != kDropped.npos; });
  // Position 2 and "My Pack" give "002_MyPack"; the number keeps apart packages whose cleaned
  // names are alike.
  return fmt::format("{:03}_{}", position, packageName);
}

}  // namespace

std::filesystem::path ExportLevels(const Data::Root& root, const std::filesystem::path& dataFolder,
                                   const std::string& setName) {
  const Data::AuthoringFolder project(dataFolder, setName);
  const std::filesystem::path folder =
      Data::AuthoringFolder(dataFolder / "Assets", setName).Path() / "000_NORMAL";
  for (size_t i = 0; i < root.packs.size(); ++i) {
    const std::filesystem::path packFolder = folder / FolderName(i, root.packs[i].name.String());
    // A package without levels gets its folder too.
    project.MakeFolder(packFolder);
    int number = 0;
    for (const Data::Level& level : root.packs[i].levels) {
      project.Save(packFolder / fmt::format("{}.txt", ++number), Data::WriteLevelRecord(level));
    }
  }
  return folder;
}
