/*
 * Ties the quests to one manager through their change event. Registering subscribes the manager
 * and starts the tracking; an ACHIEVED then ends it and queues a banner, and a REWARDED pays the
 * wallet.
 */
#include "meta/framework/quest_manager.h"

#include "monetisation/store/wallet.h"

namespace Tarnwick::Quest {

const ClassTable& QuestManager::Class() const {
  static const ClassTable table = Describe<QuestManager>("Tarnwick.Quest.QuestManager", Component::Class())
                                      .Message("ResetQuest", &QuestManager::ResetQuest);
  return table;
}

void QuestManager::Register(Quest& quest) {
  QuestManager& manager = Instance();
  // A quest enabled again is still listed; a second subscription would pay its reward twice.
  if (std::ranges::count(manager.quests, Ref(&quest)) > 0) return;
  // Subscribing comes before BeginTracking, so a goal reported while tracking starts is already
  // heard.
  quest.OnChangeState.Add(manager, &QuestManager::OnChangeState);
  if (quest.State() == STATE::TRACKING) quest.BeginTracking();
  manager.quests.push_back(quest);
}

void QuestManager::Unregister(Quest& quest) {
  if (std::erase(Instance().quests, Ref(&quest)) == 0) return;
  quest.OnChangeState.Remove(Instance());
  // An achieved quest has had its EndTracking in OnChangeState.
  if (quest.State() == STATE::TRACKING) quest.EndTracking();
}

Quest* QuestManager::GetQuestWithID(std::string_view id) {
  for (const Ref<Quest>& quest : Quests()) {
    if (quest->ID() == id) return quest.Get();
  }
  return nullptr;
}

const std::vector<Ref<Quest>>& QuestManager::Quests() {
  // Destroyed quests leave empty entries; sweeping them here lets the callers follow every
  // reference unchecked.
  std::erase(Instance().quests, nullptr);
  return Instance().quests;
}

int QuestManager::CountIn(STATE state) {
  return std::ranges::count(Quests(), state, [](const Ref<Quest>& quest) { return quest->State(); });
}

// Destruction waits for the end of the frame, but the old quests must be out of the way now.
void QuestManager::ResetQuest() {
  if (questObj) {
    for (Quest* quest : questObj->GetAllInChildren<Quest>(Inactive::INCLUDE)) Unregister(*quest);
    questObj->SetActive(false);
    questObj->Destroy();
  }
  questObj = GetObject().AddChild("Quest");
}

void QuestManager::GainRewardItem(const Quest& quest) {
  Wallet::Gain(quest.RewardItemName(), quest.RewardCount());
}

void QuestManager::OnChangeState(Quest& quest, STATE state) {
  if (state == STATE::REWARDED) GainRewardItem(quest);
  if (state != STATE::ACHIEVED) return;
  quest.EndTracking();
  ShowNotifiactionBanner(quest);
}

void QuestManager::ShowNotifiactionBanner(Quest& quest) {
  displayQueue.push_back(quest);
  if (!isDisplayingBanner) StartRoutine(coShowNotifiactionBanner());
}

Routine QuestManager::coShowNotifiactionBanner() {
  isDisplayingBanner = true;
  // Clears the flag however the routine ends, so a later quest can start a new one.
  const OnScopeExit finish([this] { isDisplayingBanner = false; });
  while (!displayQueue.empty()) {
    const Ref<Quest> quest = displayQueue.front();
    // Taken out before the wait, so quests achieved meanwhile queue behind this banner.
    displayQueue.pop_front();
    // The quest may have been destroyed while it waited its turn.
    if (!quest || !*OnAchievedQuest) continue;
    Routine banner = (*OnAchievedQuest)(*quest);
    co_await banner;
  }
}

}  // namespace Tarnwick::Quest
