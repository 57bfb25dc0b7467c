#pragma once

#include "monetisation/store/wallet_instance.h"

// The stored form of the wallet: a JSON array of ids and counts by turns, as ["coin", 2500, "ticket", 3].
namespace Tarnwick {

// The preference that holds it.
inline constexpr std::string_view kInventoryKey = "wallet_inventory";

struct StoredCount {
  std::string id;
  int count = 0;
};

std::string WriteWallet(const WalletInstance::Items& items);
// Nothing for a text that is no array. A pair whose count is no number is left out.
std::optional<std::vector<StoredCount>> ReadWallet(std::string_view stored);

}  // namespace Tarnwick
