#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/format/format_error.h"
#include "core/data/records.h"

// The JSON texts in which levels are authored. The readers ignore members that they do not know, leave
// missing ones at their defaults, and throw FormatError on bad JSON or a member of the wrong type.
namespace Data {

// Describes the packages, element i of each array being about package i. Level files are numbered through
// from 1, and each package takes the next `levelcount` of them.
struct PackInfo {
  std::vector<std::string> names;
  std::vector<std::string> desc;
  std::vector<int> levelcount;
  std::vector<int> reward;
  std::vector<int> cost;
};

// An entry of the editor's bulk change: new values for the level file of that number.
struct LevelInfo {
  int levelId = 0;
  int levelTime = 0;
  int carddeckCount = 0;
  int carddeckchancepercent = 0;
  int boardChancePercent = 0;
};

// A level file, as the editor saves it: the level without its key and its place in the campaign.
std::string WriteLevelFile(const Level& level);
// A level with all its fields, as it stands in a package file or an export.
std::string WriteLevelRecord(const Level& level);
// Reads either form.
Level ReadLevel(std::string_view text);

// Also throws when an array is shorter than `names`, or a level count is negative.
PackInfo ReadPackInfo(std::string_view text);

std::vector<LevelInfo> ReadLevelInfos(std::string_view text);

// The package file: every package with its levels.
std::string WritePacks(const std::vector<Pack>& packs);
std::vector<Pack> ReadPacks(std::string_view text);

// The whole tree, indented with tabs.
std::string WriteRoot(const Root& root);
Root ReadRoot(std::string_view text);

}  // namespace Data
