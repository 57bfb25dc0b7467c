#pragma once

#include "core/data/records.h"

// What the player has achieved, by entry of the level database:
//
//   level.record().isClear = true;
//   level.SaveContext();
//
// A record goes with its entry's key, so a copy of an entry shares it.
namespace Data {

struct SaveData::Record {
  // The player's place in the campaign.
  int currentPackageIndex = 0;
  int currentLevelIndex = 0;
  // The retired items have been converted.
  bool itemMigration = false;
  // The level being played.
  int playPackIndex = 0;
  int playLevelIndex = 0;
};

struct Pack::Record {
  bool isClearPack = false;
  bool isClearAnimation = false;
};

struct Level::Record {
  static constexpr int kMaxStars = 3;

  bool isClear = false;
  bool isClearAnimation = false;
  int starCount = 0;
};

}  // namespace Data
