#include "core/data/format/authoring_folder.h"

#include <limits>

#include "core/data/format/whole_file.h"

namespace Data {
namespace {

template <class Value>
Value Load(const std::filesystem::path& path, Value (*read)(std::string_view)) {
  const std::string text = ReadWholeFile(path);
  try {
    return read(text);
  } catch (const FormatError& error) {
    throw FormatError(path.string() + ": " + error.what());
  }
}

}  // namespace

AuthoringFolder::AuthoringFolder(const std::filesystem::path& dataFolder, const std::string& postfix)
    : dataFolder_(dataFolder), folder_(dataFolder / "Data" / "text" / postfix) {
  if (postfix == ".." || postfix.find_first_of(std::string_view("/\\\0", 3)) != postfix.npos) {
    throw FormatError("'" + postfix + "' cannot be the name of a data set");
  }
}

void AuthoringFolder::RefuseLinkOut(const std::filesystem::path& folder) const {
  std::error_code folderError, dataFolderError;
  const std::filesystem::path real = std::filesystem::weakly_canonical(folder, folderError);
  const std::filesystem::path relative =
      real.lexically_relative(std::filesystem::weakly_canonical(dataFolder_, dataFolderError));
  if (folderError || dataFolderError || relative.empty() || *relative.begin() == "..") {
    throw FormatError(folder.string() + " leads out of the data folder");
  }
}

std::filesystem::path AuthoringFolder::LevelPath(int number) const {
  return LevelFolder() / (std::to_string(number) + ".txt");
}

bool AuthoringFolder::HasLevel(int number) const {
  std::error_code ignored;
  return std::filesystem::exists(LevelPath(number), ignored);
}

Level AuthoringFolder::LoadLevel(int number) const {
  RefuseLinkOut(LevelFolder());
  return Load(LevelPath(number), ReadLevel);
}

void AuthoringFolder::SaveLevel(int number, const Level& level) const {
  RefuseLinkOut(LevelFolder());
  WriteWholeFile(LevelPath(number), WriteLevelFile(level));
}

PackInfo AuthoringFolder::LoadPackInfo() const {
  RefuseLinkOut(folder_);
  return Load(PackInfoPath(), ReadPackInfo);
}

std::vector<Pack> AuthoringFolder::BuildPacks(const PackInfo& info) const {
  std::vector<Pack> packs(info.names.size());
  int first = 1;
  for (int index = 0; index < std::ssize(packs); ++index) {
    Pack& pack = packs[index];
    pack.name = info.names[index];
    pack.index = index;
    pack.desc = info.desc[index];
    pack.reward = info.reward[index];
    const int count = std::min(info.levelcount[index], std::numeric_limits<int>::max() - first);
    for (int position = 0; position < count && HasLevel(first + position); ++position) {
      Level& level = pack.levels.emplace_back(LoadLevel(first + position));
      level.packIndex = index;
      level.levelIndex = position;
      level.levelCost = info.cost[index];
    }
    first += count;
  }
  return packs;
}

void AuthoringFolder::SavePacks(const std::vector<Pack>& packs) const {
  RefuseLinkOut(folder_);
  WriteWholeFile(PackPath(), WritePacks(packs));
}

std::vector<LevelInfo> LoadLevelInfos(const std::filesystem::path& file) {
  return Load(file, ReadLevelInfos);
}

}  // namespace Data
