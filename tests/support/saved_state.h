#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/purchases/purchase_ledger.h"

// What a stopped game has left in its data folder: the part of its state that a restart must bring back.
struct SavedState {
  // False when the preferences did not open cleanly; the rest is then empty.
  bool isIntact = false;
  // -1 when the wallet does not hold them.
  int coins = 0;
  int tickets = 0;
  // By the key of the level.
  std::map<std::string, int> stars;
  // The transactions whose goods are in the wallet.
  std::set<std::string> delivered;
  std::vector<PurchaseLedger::Entry> ledger;

  int TotalStars() const;
  // Charged by the store, or waiting for approval, and not yet in the wallet.
  std::vector<PurchaseLedger::Entry> Undelivered() const;
  std::vector<PurchaseLedger::Entry> ConfirmedButUndelivered() const;

  // Reads copies of the files, so that the folder stays as the game left it. Only while no game runs on it.
  static SavedState Of(const std::filesystem::path& dataDir);
};
