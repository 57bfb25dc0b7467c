#pragma once

#include "core/pool/tn_recycler.h"
#include "meta/quests/quest_data.h"

class ProgressBar;

// One row of the quest list: a quest with its reward, and its progress, its Get button or its claimed mark.
class QuestWidget : public TNRecycler {
 public:
  static constexpr const char* kPoolItem = "Quest";

  // A claim was paid: the row, and the place in the world from which its coins fly.
  static inline Event<QuestWidget&, Vec3> OnAnimation;

  const ClassTable& Class() const override;
  void Release() override;

  // `index` is the quest's place in its category.
  void SetQuest(QuestData quest, int index);
  // Reads the quest's state again.
  void Refresh();
  void OnClickGet();

  const QuestData& Quest() const { return data; }
  QuestProgress QuestState() const { return state; }
  int Index() const { return questIndex; }

  Ref<Sprite> icon;
  Ref<Label> heading, desc, rewardCoin, progressText, unlockText;
  Ref<Object> btnGet, complete, progress, coin, badge;
  Ref<ProgressBar> progressRenderer;
  Ref<Transform> coinImg;
  // The cover of a category that the player has not met yet.
  Ref<Object> unlock;

 private:
  void ShowProgress();
  void ShowLock();

  QuestData data;
  QuestProgress state = QuestProgress::IN_PROGRESS;
  int questIndex = 0;
};
