/*
 * Names the sources, directions and item classes of economy movements and declares the call that
 * reports them.
 */
#pragma once

#include <string>
#include <string_view>

enum class LOG_ITEM { NONE, COIN, HAMMER, WAVE, HIGH_LIGHT, JOKER, BOMB };

// The values index the name table in ToText, so both must keep the same order.
enum class LOG_FROM {
  TUTORIAL,
  STAGE_CLEAR,
  DAILY_REWARD,
  ON_PLAYING,
  ON_PLAYING_MORE_CARD,
  ON_PLAYING_UNDO,
  BUY_ITEM,
  START_GAME,
  WOBBA_COMBO_REWARD,
  CARD_COMBO_REWARD,
  CLEAR_DECK_REWARD,
  DAY_7_REWARD,
  PACKAGE_CLEAR,
  UPDATE_REWARD,
  WELCOME_BACK,
  QUEST_REWARD,
};

// Sent as a number: 0 for SUPPLY, 1 for CONSUMPTION.
enum class LOG_TYPE { SUPPLY, CONSUMPTION };

// EventValue finds this overload through the argument's type when a LOG_FROM is passed as an event
// value.
std::string ToText(LOG_FROM from);

// Reports every movement of coins and items with an estimate of its value.
class EconomyLog {
 public:
  static void SendEconomyLog(LOG_FROM from, LOG_TYPE logType, std::string_view item, int quantity);
  static LOG_ITEM GetItem(std::string_view value);
};
