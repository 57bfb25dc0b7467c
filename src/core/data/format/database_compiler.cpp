/*
 * Turns an authoring folder into one Root: the pack info sets which packs are built, the built
 * levels are checked, and only then are keys assigned. All problems are gathered before the throw,
 * so one run reports every line it found.
 */
#include "core/data/format/database_compiler.h"

#include <fmt/format.h>

#include "core/data/format/level_check.h"

namespace Data {
namespace {

std::vector<std::string> FindProblems(const AuthoringFolder& folder, const PackInfo& info,
                                      const std::vector<Pack>& packs) {
  std::vector<std::string> lines;
  const auto report = [&](const std::filesystem::path& file, const std::string& reason) {
    lines.push_back(file.string() + ": " + reason);
  };
  if (packs.empty()) report(folder.PackInfoPath(), "names no package");
  int number = 1;
  for (const Pack& pack : packs) {
    for (const Level& level : pack.levels) {
      for (const std::string& problem : Data::FindProblems(level)) report(folder.LevelPath(number), problem);
      // Level files are numbered across packs, not within each one. If the first pack has 4
      // levels, the second pack's first level is reported as number 5.
      ++number;
    }
    // Here number is one past the last level of this pack: with 2 of 3 expected levels in the
    // first pack, file 3 is reported. The numbers of later packs would no longer match their
    // files, hence the break.
    if (std::ssize(pack.levels) < info.levelcount[pack.index]) {
      report(folder.LevelPath(number), "is missing");
      break;
    }
    if (pack.levels.empty()) report(folder.PackInfoPath(), pack.name + " has no levels");
  }
  return lines;
}

// A key is the entry's path in the tree. Players' progress is stored under it, so it must never depend on
// names or contents, which may change between releases.
void AssignKeys(Root& root) {
  root.gameData.key = "gameData";
  for (Pack& pack : root.packs) {
    pack.key = fmt::format("packs.{}", pack.index);
    for (Level& level : pack.levels)
      level.key = fmt::format("packs.{}.levels.{}", pack.index, level.levelIndex);
  }
}

}  // namespace

Root CompileDatabase(const AuthoringFolder& folder) {
  const PackInfo info = folder.LoadPackInfo();
  Root root;
  root.packs = folder.BuildPacks(info);
  const auto problems = FindProblems(folder, info, root.packs);
  if (!problems.empty()) throw FormatError(fmt::format("{}", fmt::join(problems, "\n")));
  AssignKeys(root);
  return root;
}

}  // namespace Data
