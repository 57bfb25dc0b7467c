#pragma once

#include "core/data/format/authoring_folder.h"

// What became of the entries of a bulk-change file.
struct BulkChange {
  std::vector<Data::LevelInfo> applied;
  // Of the entries that name a level without a file.
  std::vector<int> unknownIds;
};

void Apply(const Data::LevelInfo& entry, Data::Level& level);

// Applies each entry to the level that it names. All files are read before the first is written, so a
// malformed one changes nothing. Throws Data::FormatError.
BulkChange ApplyBulkChange(const std::filesystem::path& file, const Data::AuthoringFolder& folder);
