// The director's work on the level database and the saved progress.
#include "core/data/data_container.h"
#include "core/startup/director.h"
#include "monetisation/store/wallet.h"

using Tarnwick::Wallet;

namespace {

// ItemMigration counts these five items and then grants one hammer for each, up to its cap.
constexpr std::array kRetiredItems{"faceup", "crabsmagic", "dagger", "anchor", "bubblepop"};

int LastIndex(const auto& items) { return static_cast<int>(items.size()) - 1; }

// Expects indices of zero or more and at least one level in each pack. The pack index is limited
// first because it chooses the list that limits the level: with 3 packs and 10 levels in the last,
// place 5/40 becomes 2/9.
void ClampPlace(const Data::Root& root, int& packIndex, int& levelIndex) {
  packIndex = std::min(packIndex, LastIndex(root.packs));
  levelIndex = std::min(levelIndex, LastIndex(root.packs[packIndex].levels));
}

}  // namespace

// Without this check an empty list would give LastIndex -1, and UpdateLevel would index outside
// it.
bool Director::IsPlayable(const Data::Root& root) {
  return !root.packs.empty() &&
         std::ranges::none_of(root.packs, [](const Data::Pack& pack) { return pack.levels.empty(); });
}

void Director::UpdateLevel() {
  const Data::Root& root = DataContainer::Data();
  if (!IsPlayable(root)) return;
  Data::SaveData::Record& save = root.gameData.record();
  // A damaged save, or one from a larger database, must not lead any screen outside this one.
  ClampPlace(root, save.currentPackageIndex, save.currentLevelIndex);
  ClampPlace(root, save.playPackIndex, save.playLevelIndex);

  const std::vector<Data::Level>& levels = root.packs[save.currentPackageIndex].levels;
  const bool isPackDone = save.currentLevelIndex == LastIndex(levels) && levels.back().record().isClear;
  // On the last package the place stays on its final level. The clamped indices then remain in the
  // record without a save from here.
  if (!isPackDone || save.currentPackageIndex == LastIndex(root.packs)) return;
  ++save.currentPackageIndex;
  save.currentLevelIndex = 0;
  root.gameData.SaveContext();
}

void Director::CalcTotalStarCount() {
  for (const Data::Pack& pack : DataContainer::Data().packs) {
    for (const Data::Level& level : pack.levels) {
      // Ends both loops at the first gap: cleared, cleared, open, cleared counts 2 levels. The
      // totals are added to, so this must run once per run.
      if (!level.record().isClear) return;
      *totalStarCount += level.record().starCount;
      ++*levelClearCount;
    }
  }
}

void Director::ItemMigration() {
  const Data::GameData& gameData = DataContainer::Data().gameData;
  if (gameData.record().itemMigration) return;
  int64_t retired = 0;
  // A negative count adds nothing, and the 64-bit sum cannot overflow before it is capped below
  // kInfiniteCount.
  for (const char* item : kRetiredItems) retired += std::max(Wallet::GetItemCount(item), 0);
  Wallet::Gain("hammer", static_cast<int>(std::min<int64_t>(retired, Tarnwick::kInfiniteCount - 1)),
               "itemMigration", 0);
  // The mark goes first, so that the wallet's flush stores both and a kill cannot convert the items twice.
  gameData.record().itemMigration = true;
  gameData.SaveContext();
  Wallet::Save();
}

// Packs are matched by position. With 3 packs in the master and 4 in the set, the fourth is
// appended whole, while an empty one among the first three leaves the master's levels alone.
void Director::OnMergeLevels(const Data::Root& set, Data::Root& master) {
  for (size_t i = 0; i < set.packs.size(); ++i) {
    if (i >= master.packs.size()) {
      master.packs.push_back(set.packs[i]);
    } else if (!set.packs[i].levels.empty()) {
      master.packs[i].levels = set.packs[i].levels;
    }
  }
}
