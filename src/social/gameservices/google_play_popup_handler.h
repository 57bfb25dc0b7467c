#pragma once

#include "core/navigation/handlers.h"
#include "engine/text/text_style.h"
#include "meta/quests/quest_data.h"

// The game-services popup: sign in or out, and the way to the achievements and the leaderboard. Its static
// reporters (quest_reports.cpp) turn reached quests into achievements and post the leaderboard score; they
// do nothing while the player is signed out.
class GooglePlayPopupHandler final : public PopupHandler {
 public:
  static constexpr const char* kName = "GooglePlayPopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& /*param*/) override { SetButtons(); }
  void OnEscape() override;
  void SetButtons();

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

  Ref<Camera> cam;
  Ref<Object> curtain;
  Ref<Sprite> signIcon, achievementIcon, leaderboardIcon;
  Ref<Sprite> signBg, achievementBg, leaderboardBg;
  Ref<Label> signText, achievementText, leaderboardText;
  // The captions' styles on buttons of those colours.
  engine::TextStyle green, gray, blue;

 private:
  void OnClickClose();
  void OnClickSign();
  void OnClickAchievement();
  void OnClickLeaderBoard();
  // Signs the player in where that is needed, and then runs `next` if it succeeded.
  void WhenSignedIn(Action next);

  static void ReportQuests(std::string_view category);
};
