/*
 * Credits a reward and saves the wallet at once; the overload with a source does the same before
 * it reports to the economy log.
 */
#include "monetisation/rewards/grant.h"

#include "monetisation/store/wallet.h"

void Grant(std::string_view item, int count, std::string_view reason) {
  Tarnwick::Wallet::Gain(item, count, reason);
  Tarnwick::Wallet::Save();
}

void Grant(std::string_view item, int count, std::string_view reason, LOG_FROM source) {
  Grant(item, count, reason);
  EconomyLog::SendEconomyLog(source, LOG_TYPE::SUPPLY, item, count);
}
