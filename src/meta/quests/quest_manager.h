#pragma once

#include <functional>
#include <span>

#include "engine/prelude.h"
#include "meta/quests/quest_data.h"

namespace CMR {

// The quest table and the player's way through it. Play code reports progress to the updaters, which count
// it, mark the quests that it reaches and announce each of them. Everything is flushed as it changes.
class QuestManager {
 public:
  struct Category {
    std::string key;
    std::vector<QuestData> quests;
  };

  static QuestManager& Instance();

  // Reads the resource "Quest/<fileName>" and adds its quests to those already read. Without a readable
  // table there are no quests.
  void LoadData(std::string_view fileName);
  bool IsLoaded() const { return isLoaded; }

  // In the order in which the table first names them.
  const std::vector<Category>& Quests() const { return categories; }
  // None for a category that the table lacks.
  std::span<const QuestData> Quests(std::string_view category) const;
  // Quests that are reached and not yet claimed.
  int CanGetQuestCount() const { return canGetQuestCount; }

  // Counts once per calendar day.
  void UpdateVisitQuest();

  // These keep the highest value reported.
  void UpdateClearLevelQuest(int count) { KeepHighest(quest_category::kClearLevel, count); }
  void UpdateGainStarQuest(int count) { KeepHighest(quest_category::kGainStar, count); }
  void UpdateComboQuest(int count) { KeepHighest(quest_category::kCombo, count); }

  // These add up.
  void UpdateComboBonusQuest(int count) { AddTo(quest_category::kComboBonus, count); }
  void UpdateMissCardQuest(int count) { AddTo(quest_category::kMissCard, count); }
  void UpdatePlayCountQuest(int count) { AddTo(quest_category::kPlayCount, count); }
  void UpdateRemoveBarrierCardQuest(int count) { AddTo(quest_category::kSeaweed, count); }
  void UpdateRemoveFishnCrabCardQuest(int count) { AddTo(quest_category::kFishAndCrab, count); }
  void UpdateRemoveRandomCardQuest(int count) { AddTo(quest_category::kRandom, count); }
  void UpdateRemoveMoveCardQuest(int count) { AddTo(quest_category::kMove, count); }
  void UpdateRemoveMoss2CardQuest(int count) { AddTo(quest_category::kMoss2, count); }
  void UpdateRemoveMoss3CardQuest(int count) { AddTo(quest_category::kMoss3, count); }
  void UpdateRemoveCurtainCardQuest(int count) { AddTo(quest_category::kCurtain, count); }

  // Marks the quest as claimed. `pay` runs before the flush, so that no crash can part the mark from the
  // reward.
  void CompleteQuest(const QuestData& quest, const std::function<void()>& pay = nullptr);

  // The player is led to the quest list once, when the first quest is reached.
  bool IsHintDue() const;
  static void MarkHintShown();

 private:
  void KeepHighest(std::string_view category, int count);
  void AddTo(std::string_view category, int count);
  // Stores the counter and returns the quests that it newly reaches.
  std::vector<QuestData> Advance(std::string_view category, int count);
  void MarkReached(const QuestData& quest);

  std::vector<Category> categories;
  bool isLoaded = false;
  int canGetQuestCount = 0;
};

}  // namespace CMR
