/*
 * Places levels in the order of play and turns the end of an attempt into saved progress.
 * RecordClear passes a first clear to the counters and quests, raises the stars, saves the level
 * and then moves the current place on. Places compare by package first and level second, so
 * clearing an old level again never moves the player back. CountInStreaks works apart from this,
 * on counters and flags in Director that are kept for wins as well as losses.
 */
#include "play/scene/campaign.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/localization/localization_manager.h"
#include "core/startup/director.h"
#include "meta/quests/quest_manager.h"
#include "social/attribution/attribution_client.h"
#include "social/gameservices/google_play_popup_handler.h"

namespace {

// The indices of a package and of a level in it, which compare in the order of play.
using Place = std::pair<int, int>;

constexpr Place kFirstWithJoker{1, 4};
constexpr Place kAttributionMilestone{3, 13};
constexpr const char* kMilestoneEvent = "af_level44_clear";
// More losses in a row than this earn the stock's help.
constexpr int kLosingStreak = 2;

Place PlaceOf(const Data::Level& level) { return {level.packIndex, level.levelIndex}; }

bool IsLastOfPackage(const Data::Level& level) {
  const Data::Pack* pack = PackOf(level);
  return pack && level.levelIndex + 1 >= std::ssize(pack->levels);
}

// In a package of 20 levels, {1, 18} leads to {1, 19} and {1, 19} to {2, 0}. The last level of the
// last package leads to itself, so the place never points past the data.
Place PlaceAfter(const Data::Level& level) {
  if (!IsLastOfPackage(level)) return {level.packIndex, level.levelIndex + 1};
  const bool hasNextPackage = level.packIndex + 1 < std::ssize(DataContainer::Data().packs);
  return hasNextPackage ? Place{level.packIndex + 1, 0} : PlaceOf(level);
}

void CountFirstClear(const Data::Level& level) {
  if (PlaceOf(level) == kAttributionMilestone) {
    AttributionClient::SendRichEvent(kMilestoneEvent, {{kMilestoneEvent, "1"}});
  }
  CMR::QuestManager::Instance().UpdateClearLevelQuest(++*Director::levelClearCount);
  GooglePlayPopupHandler::ReportClearLevelQuest();
  GooglePlayPopupHandler::ReportLeaderboard();
}

void KeepBestStars(Data::Level::Record& record, int stars) {
  // Only the gain enters the total: going from 2 stars to 3 adds 1, and a worse replay adds
  // nothing.
  if (stars >= record.starCount) {
    *Director::totalStarCount += stars - record.starCount;
    record.starCount = stars;
  }
  CMR::QuestManager::Instance().UpdateGainStarQuest(*Director::totalStarCount);
  GooglePlayPopupHandler::ReportGainStarQuest();
}

void AdvanceTo(Place target) {
  const Data::GameData& game = DataContainer::Data().gameData;
  Data::SaveData::Record& save = game.record();
  if (Place{save.currentPackageIndex, save.currentLevelIndex} < target) {
    save.currentPackageIndex = target.first;
    save.currentLevelIndex = target.second;
  }
  game.SaveContext();
}

}  // namespace

const Data::Pack* PackOf(const Data::Level& level) {
  const std::vector<Data::Pack>& packs = DataContainer::Data().packs;
  return level.packIndex >= 0 && level.packIndex < std::ssize(packs) ? &packs[level.packIndex] : nullptr;
}

std::string PackageTitle(const Data::Level& level) {
  return Localized(fmt::format("package_{}_b", level.packIndex + 1));
}

std::string LevelTitle(const Data::Level& level) {
  return fmt::format("{}-{}", PackageTitle(level), level.levelIndex + 1);
}

bool OffersJoker(const Data::Level& level) { return PlaceOf(level) >= kFirstWithJoker; }

bool EarnsChest(const Data::Level& level) {
  // IsLastOfPackage is false without a package, so the pointer is not null on the right-hand side.
  return IsLastOfPackage(level) && !PackOf(level)->record().isClearAnimation;
}

void CountInStreaks(bool isClear) {
  if (!isClear) {
    ++*Director::continueusFailCount;
    *Director::continueusSuccessCount = 0;
    return;
  }
  // Read before the count is reset below. With a limit of 2, a win after three losses in a row
  // sets the flag, and a win after two does not.
  if (*Director::continueusFailCount > kLosingStreak) *Director::didContinueusChance = true;
  if (*Director::isContinueusPlay) *Director::didContinueusPlayChance = true;
  *Director::didWelcomebackChance = true;
  *Director::continueusFailCount = 0;
  ++*Director::continueusSuccessCount;
}

void RecordClear(const Data::Level& level, int stars) {
  Data::Level::Record& record = level.record();
  // Has to be asked before isClear is set, or no clear would ever count as the first.
  if (!record.isClear) CountFirstClear(level);
  record.isClear = true;
  KeepBestStars(record, stars);
  level.SaveContext();
  // A level from outside the database keeps its own record but does not move the current place.
  if (PackOf(level)) AdvanceTo(PlaceAfter(level));
}
