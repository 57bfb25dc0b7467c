/*
 * Copies four settings from an entry into its level, gathering the changed levels in a map and
 * saving them after the loop.
 */
#include "editor/files/bulk_change.h"

#include <map>

void Apply(const Data::LevelInfo& entry, Data::Level& level) {
  level.levelTime = entry.levelTime;
  level.carddeckcount = entry.carddeckCount;
  level.carddeckChancePercent = entry.carddeckchancepercent;
  level.boardChancePercent = entry.boardChancePercent;
}

BulkChange ApplyBulkChange(const std::filesystem::path& file, const Data::AuthoringFolder& folder) {
  BulkChange change;
  std::map<int, Data::Level> levels;
  for (const Data::LevelInfo& entry : folder.LoadLevelInfos(file)) {
    if (entry.levelId < 1 || !folder.HasLevel(entry.levelId)) {
      change.unknownIds.push_back(entry.levelId);
      continue;
    }
    // An id listed twice is loaded afresh, so its last entry counts; both are reported as applied.
    Apply(entry, levels[entry.levelId] = folder.LoadLevel(entry.levelId));
    change.applied.push_back(entry);
  }
  for (const auto& [number, level] : levels) folder.SaveLevel(number, level);
  return change;
}
