/*
 * Turns ad, purchase and session calls into records of plain text fields in the event file.
 */
#include "services/analytics/local_game_analytics.h"

void LocalGameAnalytics::Initialize() {
  // A session start that comes while collection is off is not made up for later, so switch it on
  // first.
  if (isCollecting) file.Append("session_start", {});
}

void LocalGameAnalytics::NewAdEvent(AdAction action, AdKind kind, std::string_view network,
                                    std::string_view placement) {
  // Indexed by the enumerators' values, so both lists must keep the order of AdAction and AdKind:
  // REWARD_RECEIVED is 3 and gives "reward_received".
  constexpr const char* kActions[] = {"show", "failed_show", "clicked", "reward_received"};
  constexpr const char* kKinds[] = {"banner", "interstitial", "rewarded_video"};
  if (!isCollecting) return;
  file.Append("ad", {{"action", kActions[static_cast<int>(action)]},
                     {"kind", kKinds[static_cast<int>(kind)]},
                     {"network", std::string(network)},
                     {"placement", std::string(placement)}});
}

void LocalGameAnalytics::NewBusinessEvent(std::string_view currency, int cents, std::string_view itemType,
                                          std::string_view itemId, std::string_view cartType) {
  if (!isCollecting) return;
  // The amount stays in cents: 199 is written as "199".
  file.Append("business", {{"currency", std::string(currency)},
                           {"amount", std::to_string(cents)},
                           {"item_type", std::string(itemType)},
                           {"item_id", std::string(itemId)},
                           {"cart_type", std::string(cartType)}});
}
