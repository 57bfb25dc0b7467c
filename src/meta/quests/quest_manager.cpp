/*
 * Groups the quests by category, counts progress and moves each quest from in progress to reached
 * to claimed. The updaters work out a category's new counter value and hand it to Advance, which
 * marks the quests it reaches, queues their notices, stores the counter and flushes. Quest states
 * live in the preferences; only the number of claimable quests is kept in memory, so each change
 * of state has to adjust it too.
 */
#include "meta/quests/quest_manager.h"

#include <limits>

#include "core/util/singleton.h"
#include "engine/storage/resources.h"
#include "meta/quests/quest_overlay_handler.h"
#include "meta/quests/quest_table.h"
#include "meta/stored_day.h"
#include "social/analytics/custom_log.h"

namespace CMR {
namespace {

constexpr StoredDay kLastVisit{"quest_visitday_today", StoredDay::kSlashes};
constexpr std::string_view kHintKey = "Tutorial_Quest";

int CountPlus(std::string_view category, int count) {
  // Added in 64 bits, since a counter near the top of int would overflow before the clamp could
  // hold it there.
  const int64_t sum = int64_t{quest_category::Count(category)} + count;
  return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void Store(const QuestData& quest, QuestProgress state) {
  Prefs::SetInt(quest.StateKey(), static_cast<int>(state));
}

}  // namespace

QuestManager& QuestManager::Instance() { return Singleton<QuestManager>::Instance(); }

void QuestManager::LoadData(std::string_view fileName) {
  isLoaded = false;
  if (const auto json = engine::Resources::Read(fmt::format("Quest/{}", fileName))) {
    for (const QuestData& quest : ParseQuestTable(*json)) {
      auto category = std::ranges::find(categories, quest.category, &Category::key);
      // Inserting may move the vector's storage, so the iterator is taken anew from insert. Spans
      // handed out by Quests become invalid in the same way.
      if (category == categories.end()) category = categories.insert(category, {quest.category, {}});
      category->quests.push_back(quest);
      // Quests reached in an earlier run and never claimed count again from the start.
      if (quest.State() == QuestProgress::REACHED) ++canGetQuestCount;
    }
  }
  isLoaded = true;
}

std::span<const QuestData> QuestManager::Quests(std::string_view category) const {
  const auto found = std::ranges::find(categories, category, &Category::key);
  return found != categories.end() ? std::span(found->quests) : std::span<const QuestData>();
}

void QuestManager::UpdateVisitQuest() {
  using quest_category::kVisitDay;
  if (Quests(kVisitDay).empty() || !kLastVisit.IsNewDay()) return;
  // Advance flushes, so the new day and the raised counter are written out together.
  kLastVisit.SetToday();
  for (const QuestData& quest : Advance(kVisitDay, CountPlus(kVisitDay, 1))) {
    CustomLog::SendQuestLog(quest.googlegameskey);
  }
}

void QuestManager::CompleteQuest(const QuestData& quest, const std::function<void()>& pay) {
  Store(quest, QuestProgress::CLAIMED);
  if (pay) pay();
  Prefs::Flush();
  canGetQuestCount = std::max(0, canGetQuestCount - 1);
}

bool QuestManager::IsHintDue() const { return canGetQuestCount > 0 && !Prefs::HasKey(kHintKey); }

void QuestManager::MarkHintShown() { Prefs::SetInt(kHintKey, 1); }

void QuestManager::KeepHighest(std::string_view category, int count) {
  // A lower report changes nothing: with 12 stored, a report of 9 passes 12 on.
  Advance(category, std::max(quest_category::Count(category), count));
}

void QuestManager::AddTo(std::string_view category, int count) {
  Advance(category, CountPlus(category, count));
}

std::vector<QuestData> QuestManager::Advance(std::string_view category, int count) {
  if (Quests(category).empty()) return {};
  std::vector<QuestData> reached;
  for (const QuestData& quest : Quests(category)) {
    // One report can reach several quests: a jump from 4 to 20 marks those for 5, 10 and 20.
    // Quests already reached or claimed are skipped, so none is announced twice.
    if (quest.number > count || quest.State() != QuestProgress::IN_PROGRESS) continue;
    MarkReached(quest);
    reached.push_back(quest);
  }
  quest_category::SetCount(category, count);
  Prefs::Flush();
  return reached;
}

void QuestManager::MarkReached(const QuestData& quest) {
  ++canGetQuestCount;
  Store(quest, QuestProgress::REACHED);
  QuestOverlayHandler::ShowQuestOverlay();
}

}  // namespace CMR
