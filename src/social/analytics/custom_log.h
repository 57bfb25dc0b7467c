#pragma once

#include <string_view>

// Builds the events for rewarded videos, purchases, level results and quests.
class CustomLog {
 public:
  // Preference keys: the number of purchases (int), the highest price paid (float) and the local time of the
  // last purchase (Prefs::GetDate).
  static constexpr const char* IAPCOUNT = "IAP_COUNT";
  static constexpr const char* IAPPRICE = "IAP_PRICE";
  static constexpr const char* PURCHASEDDAY = "PURCHASED_DAY";

  static void SendRewardVideoLog(std::string_view where, std::string_view state);
  // Also brings the three preferences up to date. A price that is no number leaves the highest as it was.
  static void SendIAPLog(std::string_view key, std::string_view price, int prevCoin, std::string_view where);
  static void SendResultLog(bool state, int moreCardUseCount, int deckCount, int comboCount);
  static void SendQuestLog(std::string_view id);
};
