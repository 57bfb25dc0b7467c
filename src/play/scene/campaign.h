#pragma once

#include "core/data/records.h"

// A level's place in the campaign, and what its end means for the player's progress.

// Null for a level from outside the database.
const Data::Pack* PackOf(const Data::Level& level);
// The name of its package in the player's language.
std::string PackageTitle(const Data::Level& level);
// As in "Coral Cove-7".
std::string LevelTitle(const Data::Level& level);

// The joker is on sale from the fifth level of the second package.
bool OffersJoker(const Data::Level& level);
// Whether a clear of this level completes a package whose chest is still closed.
bool EarnsChest(const Data::Level& level);

// Keeps the streaks of this run, which the stock's chance follows.
void CountInStreaks(bool isClear);
// Turns a clear into progress: the level's record, the stars, the quests and the current level. The caller
// flushes them, together with the coins of the clear.
void RecordClear(const Data::Level& level, int stars);
