#pragma once

#include <deque>

#include "core/util/singleton_component.h"
#include "meta/framework/quest.h"

namespace Tarnwick::Quest {

// Keeps the registered quests, pays their rewards and shows one banner after another for those achieved.
class QuestManager final : public SingletonComponent<QuestManager> {
 public:
  // Shows the banner of one quest. While the game sets none, there are no banners.
  static inline PerRun<std::function<Routine(Quest&)>> OnAchievedQuest;

  const ClassTable& Class() const override;

  static void Register(Quest& quest);
  // The quest leaves the list, and may be registered again.
  static void Unregister(Quest& quest);
  static Quest* GetQuestWithID(std::string_view id);
  static const std::vector<Ref<Quest>>& Quests();
  static int AchievedCount() { return CountIn(STATE::ACHIEVED); }
  static int RewardedCount() { return CountIn(STATE::REWARDED); }

  // Replaces the holder of the quest components with an empty one.
  void ResetQuest();

  Ref<Object> questObj;

 private:
  static int CountIn(STATE state);
  static void GainRewardItem(const Quest& quest);
  void OnChangeState(Quest& quest, STATE state);
  void ShowNotifiactionBanner(Quest& quest);
  Routine coShowNotifiactionBanner();

  std::vector<Ref<Quest>> quests;
  std::deque<Ref<Quest>> displayQueue;
  bool isDisplayingBanner = false;
};

}  // namespace Tarnwick::Quest
