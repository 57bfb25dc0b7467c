/*
 * Keeps quest states and category counters in the preferences, and derives a category's unlock
 * level and short name from its key. States and counters are read afresh on each call, and
 * flushing them is left to the caller.
 */
#include "meta/quests/quest_data.h"

#include "engine/prelude.h"

// The combo quest for 10 is stored under "quest_combo_10", so changing a quest's number in the
// table parts it from its stored state.
std::string QuestData::StateKey() const { return fmt::format("quest_{}_{}", category, number); }

QuestProgress QuestData::State() const {
  // A stored number outside the enum is pulled to the nearest state: 7 reads as CLAIMED.
  return static_cast<QuestProgress>(std::clamp(Prefs::GetInt(StateKey()), 0, 2));
}

namespace quest_category {
namespace {

struct CardKind {
  std::string_view mark;
  std::string_view shortName;
  int levelsToUnlock;
};

constexpr CardKind kCardKinds[] = {
    {"(seaweed)", "seaweed", 9},   {"(fish&crab)", "fishcrab", 19}, {"(random)", "random", 29},
    {"(move)", "move", 64},        {"(moss2)", "moss2", 130},       {"(moss3)", "moss3", 175},
    {"(curtain)", "curtain", 224},
};

constexpr std::string_view kPlainCategories[] = {kVisitDay,   kClearLevel, kGainStar, kCombo,
                                                 kComboBonus, kMissCard,   kPlayCount};

const CardKind* KindOf(std::string_view category) {
  for (const CardKind& kind : kCardKinds) {
    // The mark is only part of the key: "removedevicecount (move)" contains "(move)" and so needs
    // 64 levels.
    if (text::Contains(category, kind.mark)) return &kind;
  }
  return nullptr;
}

std::string CounterKey(std::string_view category) { return fmt::format("quest_{}_count", category); }

}  // namespace

int Count(std::string_view category) { return std::max(0, Prefs::GetInt(CounterKey(category))); }

void SetCount(std::string_view category, int count) { Prefs::SetInt(CounterKey(category), count); }

int LevelsToUnlock(std::string_view category) {
  const CardKind* kind = KindOf(category);
  return kind ? kind->levelsToUnlock : 0;
}

std::string_view ShortName(std::string_view category) {
  if (const CardKind* kind = KindOf(category)) return kind->shortName;
  const auto* plain = std::ranges::find(kPlainCategories, category);
  return plain != std::end(kPlainCategories) ? *plain : std::string_view();
}

}  // namespace quest_category
