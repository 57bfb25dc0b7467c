/*
 * Fills one pooled row from a quest and handles its Get button. SetQuest sets what stays fixed for
 * the quest, while Refresh reads the stored state, counter and cleared levels again and shows the
 * matching parts. A claim is paid first and then announced through OnAnimation; the row keeps its
 * old look until someone calls Refresh.
 */
#include "meta/quests/quest_widget.h"

#include "core/localization/localization_manager.h"
#include "core/startup/director.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/quests/quest_manager.h"
#include "monetisation/rewards/grant.h"
#include "ui/widgets/progress_bar.h"

const ClassTable& QuestWidget::Class() const {
  static const ClassTable table = Describe<QuestWidget>("QuestWidget", TNRecycler::Class())
                                      .Message("OnClickGet", &QuestWidget::OnClickGet)
                                      .Property("QuestState", &QuestWidget::QuestState)
                                      .Property("Index", &QuestWidget::Index);
  return table;
}

void QuestWidget::Release() {
  TNRecycler::Release();
  data = {};
}

void QuestWidget::SetQuest(QuestData quest, int index) {
  data = std::move(quest);
  questIndex = index;
  const std::string name(quest_category::ShortName(data.category));
  // An unknown category gets the general icon and no heading.
  icon->SetSprite(name.empty() ? "icon_quest" : "icon_quest_" + name);
  heading->SetText(name.empty() ? "" : Localized("quest_name_" + name));
  desc->SetText(data.descriptionen);
  rewardCoin->SetText(fmt::format("x{}", data.reward));
  Refresh();
}

void QuestWidget::Refresh() {
  state = data.State();
  progress->SetActive(state == QuestProgress::IN_PROGRESS);
  btnGet->SetActive(state == QuestProgress::REACHED);
  badge->SetActive(state == QuestProgress::REACHED);
  complete->SetActive(state == QuestProgress::CLAIMED);
  coin->SetActive(state != QuestProgress::CLAIMED);
  ShowProgress();
  ShowLock();
}

void QuestWidget::ShowProgress() {
  const int count = quest_category::Count(data.category);
  progressText->SetText(fmt::format("{}/{}", count, data.number));
  // A quest for 0 shows a full bar instead of dividing by zero; 7 of 20 gives 0.35.
  progressRenderer->SetFraction(data.number > 0 ? static_cast<float>(count) / data.number : 1);
}

void QuestWidget::ShowLock() {
  const int levels = quest_category::LevelsToUnlock(data.category);
  // The cover goes at the exact count: a category that needs 9 levels is covered at 8 and open at
  // 9. Plain categories need 0 and stay open.
  unlock->SetActive(*Director::levelClearCount < levels);
  unlockText->SetText(Localized("quest_locked", levels));
}

void QuestWidget::OnClickGet() {
  // Asks the stored state, not the one the row shows. CompleteQuest stores CLAIMED before paying,
  // so a second press during the animation pays nothing.
  if (data.State() != QuestProgress::REACHED) return;
  CMR::QuestManager::Instance().CompleteQuest(
      data, [this] { Grant("coin", data.reward, "quest_reward", LOG_FROM::QUEST_REWARD); });
  OnAnimation.Raise(*this, coinImg->Position());
}
