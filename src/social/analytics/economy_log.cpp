/*
 * Estimates what a movement of coins or items is worth and reports it as an "Economy" event, or
 * writes it to the log instead when the profile has cheats enabled. The estimate and GetItem share
 * one table, searched by word within the id, so both see the same class for an id.
 */
#include "social/analytics/economy_log.h"

#include "platform/core/profile.h"
#include "social/analytics/peran_helper.h"

namespace {

struct ItemClass {
  std::string_view word;
  LOG_ITEM item;
  float price;
};

// An id belongs to the first class whose word it contains.
constexpr ItemClass kClasses[] = {
    {"coin", LOG_ITEM::COIN, 0.02f},   {"hammer", LOG_ITEM::HAMMER, 15.84f},
    {"wave", LOG_ITEM::WAVE, 23.76f},  {"high", LOG_ITEM::HIGH_LIGHT, 5.94f},
    {"joker", LOG_ITEM::JOKER, 19.8f}, {"bomb", LOG_ITEM::BOMB, 23.76f},
};
// A negative value marks an item without a price in the data.
constexpr ItemClass kUnvalued = {"", LOG_ITEM::NONE, -1};

// The table's words are lower case, hence the lowering. Table order settles ids with two words:
// "Bomb_Coin" is COIN, since "coin" comes first in the table.
const ItemClass& ClassOf(std::string_view id) {
  const std::string lowered = text::ToLower(id);
  for (const ItemClass& candidate : kClasses) {
    if (text::Contains(lowered, candidate.word)) return candidate;
  }
  return kUnvalued;
}

}  // namespace

std::string ToText(LOG_FROM from) {
  constexpr const char* kNames[] = {
      "TUTORIAL",          "STAGE_CLEAR",  "DAILY_REWARD",  "ON_PLAYING",         "ON_PLAYING_MORE_CARD",
      "ON_PLAYING_UNDO",   "BUY_ITEM",     "START_GAME",    "WOBBA_COMBO_REWARD", "CARD_COMBO_REWARD",
      "CLEAR_DECK_REWARD", "DAY_7_REWARD", "PACKAGE_CLEAR", "UPDATE_REWARD",      "WELCOME_BACK",
      "QUEST_REWARD"};
  // Compares the count alone: names must be kept in the enum's order by hand, and a value added
  // after QUEST_REWARD would pass unnoticed.
  static_assert(std::size(kNames) == static_cast<size_t>(LOG_FROM::QUEST_REWARD) + 1);
  return kNames[static_cast<int>(from)];
}

LOG_ITEM EconomyLog::GetItem(std::string_view value) { return ClassOf(value).item; }

void EconomyLog::SendEconomyLog(LOG_FROM from, LOG_TYPE logType, std::string_view item, int quantity) {
  if (quantity <= 0) return;
  // Five hammers give 15.84 * 5 = 79.2. An unpriced item stays negative, so three of them give -3;
  // the sign does not tell supply from consumption, which travels separately as the direction.
  const float value = ClassOf(item).price * static_cast<float>(quantity);
  const int direction = static_cast<int>(logType);
  if (!Tarnwick::Profile::IsEnableCheat())
    return PERANHelper::logEvent("Economy", {from, item, direction, value});

  constexpr const char* kRule = "-------------------------------------------------";
  Log::Info(kRule);
  Log::Info("==== Economy : {} / {} / {} / {}", ToText(from), item, direction, text::ToText(value));
  Log::Info(kRule);
}
