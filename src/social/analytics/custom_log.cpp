/*
 * Turns game moments into "Video", "IAP", "Result" and "Quest" events and hands them to
 * PERANHelper::logEvent. The order of the values in the braces decides their numbers v1, v2 and so
 * on, so a new value belongs at the end. The purchase path also updates its records in Prefs
 * before it sends.
 */
#include "social/analytics/custom_log.h"

#include <limits>

#include "core/util/common_func.h"
#include "monetisation/store/wallet.h"
#include "social/analytics/peran_helper.h"

namespace {

// Pads to four digits, so index 7 becomes "0007" and the texts sort like the numbers up to 9999.
std::string LevelNumber() { return fmt::format("{:04}", CommonFunc::GetLevelIndex()); }

}  // namespace

void CustomLog::SendRewardVideoLog(std::string_view where, std::string_view state) {
  PERANHelper::logEvent("Video", {where, state, LevelNumber()});
}

void CustomLog::SendIAPLog(std::string_view key, std::string_view price, int prevCoin,
                           std::string_view where) {
  // Clamping before the addition makes a negative stored count restart at 1 and keeps a count at
  // the int maximum from overflowing.
  const int count = std::clamp(Prefs::GetInt(IAPCOUNT), 0, std::numeric_limits<int>::max() - 1) + 1;
  Prefs::SetInt(IAPCOUNT, count);
  Prefs::SetFloat(IAPPRICE, std::max(Prefs::GetFloat(IAPPRICE), text::ParseFloat(price).value_or(0)));
  Prefs::SetString(PURCHASEDDAY, Clock::Now().Format());
  PERANHelper::logEvent("IAP", {key, price, LevelNumber(), count, prevCoin, where});
}

void CustomLog::SendResultLog(bool state, int moreCardUseCount, int deckCount, int comboCount) {
  PERANHelper::logEvent("Result", {LevelNumber(), state ? "Clear" : "Fail", moreCardUseCount, deckCount,
                                   comboCount, Tarnwick::Wallet::GetItemCount("coin")});
}

void CustomLog::SendQuestLog(std::string_view id) { PERANHelper::logEvent("Quest", {id, LevelNumber()}); }
