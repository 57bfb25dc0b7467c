#pragma once

#include <string>
#include <string_view>

#include "meta/quests/quest_data.h"

// The game's link to the game-services platform. The reporters turn reached quests into achievements and
// post the leaderboard score; they do nothing while the player is signed out.
class GooglePlayPopupHandler {
 public:
  static void ReportVisitQuest() { ReportQuests(quest_category::kVisitDay); }
  static void ReportComboQuest() { ReportQuests(quest_category::kCombo); }
  static void ReportComboBonusQuest() { ReportQuests(quest_category::kComboBonus); }
  static void ReportMissCardQuest() { ReportQuests(quest_category::kMissCard); }
  static void ReportGainStarQuest() { ReportQuests(quest_category::kGainStar); }
  static void ReportPlayCountQuest() { ReportQuests(quest_category::kPlayCount); }
  static void ReportClearLevelQuest() { ReportQuests(quest_category::kClearLevel); }
  static void ReportRemoveBarrierCardQuest() { ReportQuests(quest_category::kSeaweed); }
  static void ReportRemoveFishnCrabCardQuest() { ReportQuests(quest_category::kFishAndCrab); }
  static void ReportRemoveRandomCardQuest() { ReportQuests(quest_category::kRandom); }
  static void ReportRemoveMoveCardQuest() { ReportQuests(quest_category::kMove); }
  static void ReportRemoveMoss2CardQuest() { ReportQuests(quest_category::kMoss2); }
  static void ReportRemoveMoss3CardQuest() { ReportQuests(quest_category::kMoss3); }
  static void ReportRemoveCurtainCardQuest() { ReportQuests(quest_category::kCurtain); }

  // Reports the achievement as complete, unless that has succeeded before.
  static void ReportProgress(const std::string& key);
  // Posts the number of cleared levels.
  static void ReportLeaderboard();

 private:
  static void ReportQuests(std::string_view category);
};
