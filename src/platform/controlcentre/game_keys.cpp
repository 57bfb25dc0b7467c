/*
 * Tells whether a preference name belongs to the game, by matching it against a fixed list of
 * shell patterns. HasUsableIdx relies on it to keep a message's mark from landing on a value of
 * the game's.
 */
#include "platform/controlcentre/game_keys.h"

#include <fnmatch.h>

#include <algorithm>

namespace {

// As shell patterns.
constexpr const char* kGameKeys[] = {
    // Progress.
    "gameData", "packs.*", "DataSet", "EDITOR_MODE", "boottime", "first_run_time", "nextAnimatorIdx",
    "CONTINUEUS_LAST", "CONTINUEUS_START",
    // Lessons.
    "TUTORIAL_*", "Tutorial_Quest", "readypopup_*_tutorial", "used_*_item", "BEGINNERITEM",
    // Quests and game services.
    "quest_*_count", "quest_*_today", "quest_*_[0-9]*", "TN_QUEST_*", "AutoSocialAuth", "is_achieved_*",
    "sync_ac_*", "sync_lb_*",
    // Rewards.
    "TODAY_DAILY", "CAN_DAILY7", "7DAYS_*", "DAILY_REWARD_PUSH", "DAILY_START_TIME", "TarnwickDailyReward*",
    "WELCOMEBACK_KEY", "WELCOMEBACK_OPEN", "UPDATE_KEY", "SHOW_UPDATEPOPUP_TIME", "5MORECARD_REWARD_*",
    "VIDEOPLAY_REWARD_*",
    // The wallet and the offers.
    "wallet_inventory", "wallet_balance", "USE_COIN_*", "IAP_*", "*.isRich", "BUY_STARTERBUNDLE",
    "PURCHASED_DAY", "PromotionPlanner.*", "ADS_FREE_SHOW_*", "FIRST_OFFER_START_DAY", "DAY_SHOW_COUNT",
    "ONEDAY_SHOW_COUNT_DATE", "SPECIAL_OFFER_INDEX", "SPECIAL_OFFER_LAST_INDEX", "SPECIAL_SHOW_*",
    "WEEKEND_LASK_WEEK", "WEEKEND_SHOW_*", "weekenddeal[12]", "weekendpack", "InterstitialZone",
    // Consent and settings.
    "TOS_Agreed", "Targeting_Ads_Agreed", "GDPR_Agreed", "TN_TermsAgree", "Sound.*", "SET_PUSH", "push_noti",
    "Alarm", "TN_ALARM_*",
    // The profile and analytics.
    "Profile.*", "UUID", "DeviceUniqueId", "installed", "lastPlayed", "InstallTime", "InstallVersion",
    "CurrentVersion", "AccumSession*", "DailySession*", "UserStatics*", "PERAN*", "FirebaseAnalytics.*",
    "Attribution.*", "RE_D[0-9]*"};

}  // namespace

// fnmatch returns 0 for a match, and the pattern has to cover the whole key, case included. So
// "quest_7_count" is found through "quest_*_count", while "weekenddeal3" is not, as the brackets
// allow only 1 or 2. In "RE_D[0-9]*" the star stands for any text after the first digit, not for
// more digits. A wider pattern makes more messages unusable.
bool IsGameKey(const std::string& key) {
  return std::ranges::any_of(kGameKeys,
                             [&](const char* pattern) { return fnmatch(pattern, key.c_str(), 0) == 0; });
}
