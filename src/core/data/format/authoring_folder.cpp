/*
 * Finds the files of a data set below the data folder and moves their texts to and from records. A
 * read or write first opens the containing folder with OpenInside, then reaches the file through
 * that opened folder. Load adds the parsing of the text, and Save first makes the folders that are
 * missing. BuildPacks joins the single level files into packages by counting through their
 * numbers.
 */
#include "core/data/format/authoring_folder.h"

#include <limits>

#include "core/data/format/whole_file.h"

namespace Data {
namespace {

namespace fs = std::filesystem;

// Puts the path before the parser's message, which names just the member: "levels/7.txt: width:
// expected a whole number of 32 bits", with the folder's full path in front.
template <class Value>
Value Parse(const std::string& text, const fs::path& path, Value (*read)(std::string_view)) {
  try {
    return read(text);
  } catch (const FormatError& error) {
    throw FormatError(path.string() + ": " + error.what());
  }
}

}  // namespace

AuthoringFolder::AuthoringFolder(const fs::path& dataFolder, const std::string& postfix)
    : dataFolder_(dataFolder), folder_(dataFolder / "Data" / "text" / postfix) {
  // The length is given because the text ends in a NUL, which would cut a plain literal short.
  // Without separators, only ".." itself climbs, so "a..b" is accepted.
  if (postfix == ".." || postfix.find_first_of(std::string_view("/\\\0", 3)) != postfix.npos) {
    throw FormatError("'" + postfix + "' cannot be the name of a data set");
  }
}

engine::files::OpenFolder AuthoringFolder::OpenInside(const fs::path& folder) const {
  engine::files::OpenFolder opened(folder);
  if (!opened.IsOpen()) throw FormatError(folder.string() + " cannot be opened");
  if (!opened.LiesIn(dataFolder_)) throw FormatError(folder.string() + " leads out of the data folder");
  return opened;
}

template <class Value>
Value AuthoringFolder::Load(const fs::path& path, Value (*read)(std::string_view)) const {
  return Parse(ReadWholeFile(OpenInside(path.parent_path()), path), path, read);
}

// Each missing folder is made through the descriptor of the one above it, once that is found inside.
void AuthoringFolder::MakeFolder(const fs::path& folder) const {
  // Compares the paths as text: from /d, the folder /d/Data/text gives "Data/text", while /e gives
  // "../e". It is empty when no relative path exists, as between an absolute and a relative one.
  const fs::path inner = folder.lexically_relative(dataFolder_);
  if (inner.empty() || *inner.begin() == "..")
    throw FormatError(folder.string() + " is not in the data folder");
  fs::path above = dataFolder_;
  for (const fs::path& name : inner) {
    std::error_code error;
    // The name "." stands for the data folder itself and needs no making.
    if (name != "." && !fs::exists(above / name, error) && !OpenInside(above).Inner(name, true).IsOpen()) {
      throw FormatError((above / name).string() + " cannot be made");
    }
    above /= name;
  }
}

void AuthoringFolder::Save(const fs::path& path, std::string_view content) const {
  // Has to come first, since OpenInside throws on a folder that cannot be opened.
  MakeFolder(path.parent_path());
  WriteWholeFile(OpenInside(path.parent_path()), path, content);
}

fs::path AuthoringFolder::LevelPath(int number) const {
  return LevelFolder() / (std::to_string(number) + ".txt");
}

// Whatever is found under the name counts, so LoadLevel gets to it and can report what is wrong
// with it.
bool AuthoringFolder::HasLevel(int number) const {
  return engine::files::OpenFolder(LevelFolder()).Find(LevelPath(number).filename()) !=
         engine::files::Found::NOTHING;
}

Level AuthoringFolder::LoadLevel(int number) const { return Load(LevelPath(number), ReadLevel); }

void AuthoringFolder::SaveLevel(int number, const Level& level) const {
  Save(LevelPath(number), WriteLevelFile(level));
}

PackInfo AuthoringFolder::LoadPackInfo() const { return Load(PackInfoPath(), ReadPackInfo); }

// Indexes every array by the place in `names`, which relies on the lengths that ReadPackInfo
// checks. With counts 3 and 2, the packages take files 1 to 3 and 4 to 5; if 2.txt is missing, the
// first keeps level 1 alone.
std::vector<Pack> AuthoringFolder::BuildPacks(const PackInfo& info) const {
  std::vector<Pack> packs(info.names.size());
  int first = 1;
  for (int index = 0; index < std::ssize(packs); ++index) {
    Pack& pack = packs[index];
    pack.name = info.names[index];
    pack.index = index;
    pack.desc = info.desc[index];
    pack.reward = info.reward[index];
    // Keeps `first` from overflowing: from 1, a count is cut to 2147483646, which brings `first`
    // to 2147483647 and leaves later packages a count of 0.
    const int count = std::min(info.levelcount[index], std::numeric_limits<int>::max() - first);
    for (int position = 0; position < count && HasLevel(first + position); ++position) {
      Level& level = pack.levels.emplace_back(LoadLevel(first + position));
      // Replaces whatever the level file held in these three fields, its own cost included.
      level.packIndex = index;
      level.levelIndex = position;
      level.levelCost = info.cost[index];
    }
    first += count;
  }
  return packs;
}

void AuthoringFolder::SavePacks(const std::vector<Pack>& packs) const { Save(PackPath(), WritePacks(packs)); }

std::string AuthoringFolder::Read(const fs::path& path) const {
  return ReadWholeFile(OpenInside(path.parent_path()), path);
}

std::vector<LevelInfo> AuthoringFolder::LoadLevelInfos(const fs::path& file) const {
  return Load(file, ReadLevelInfos);
}

}  // namespace Data
