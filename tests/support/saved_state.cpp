/*
 * Takes a snapshot of what a data directory holds: the purchase ledger, the coins and tickets, the
 * marks of delivered purchases and the stars by level. The ledger is read from its own file, the
 * rest from a copy of the preference database, so that opening the store does not touch the
 * original. The other methods work on the snapshot alone and set the ledger against the delivery
 * marks.
 */
#include "support/saved_state.h"

#include <nlohmann/json.hpp>

#include "engine/prelude.h"
#include "engine/storage/sqlite_pref_store.h"
#include "monetisation/store/purchase_delivery.h"
#include "monetisation/store/wallet_text.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using State = PurchaseLedger::State;

namespace {

const std::string* TextOf(const engine::PrefValue& value) { return std::get_if<std::string>(&value); }

// Gives -1 when the wallet cannot be read or does not list the item, which keeps both cases apart
// from a stored count of 0.
int CountIn(const engine::PrefValues& values, std::string_view item) {
  const auto wallet = values.find(Tarnwick::kInventoryKey);
  const std::string* stored = wallet == values.end() ? nullptr : TextOf(wallet->second);
  const auto counts = Tarnwick::ReadWallet(stored ? *stored : "");
  if (!counts) return -1;
  const auto found = std::ranges::find(*counts, item, &Tarnwick::StoredCount::id);
  return found == counts->end() ? -1 : found->count;
}

// A level's record is a JSON object with its stars; no other preference has that shape.
std::optional<int> StarsIn(const engine::PrefValue& value) {
  const std::string* stored = TextOf(value);
  if (!stored || !stored->starts_with('{')) return std::nullopt;
  // With exceptions turned off, text that is not valid JSON parses to a discarded value, which the
  // check for an object then rejects.
  const auto record = nlohmann::json::parse(*stored, nullptr, false);
  if (!record.is_object() || !record.contains("starCount")) return std::nullopt;
  return record.at("starCount").get<int>();
}

engine::OpenedPrefStore OpenCopy(const fs::path& dataDir, const TempDir& copy) {
  // SQLite keeps committed changes in the -wal file until they are moved into the main one, so a
  // copy without it could lack the latest writes.
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"}) {
    if (exists(dataDir / name)) fs::copy_file(dataDir / name, copy / name);
  }
  return engine::OpenSqlitePrefStore(copy / "prefs.sqlite");
}

}  // namespace

int SavedState::TotalStars() const {
  int total = 0;
  for (const auto& [level, count] : stars) total += count;
  return total;
}

std::vector<PurchaseLedger::Entry> SavedState::Undelivered() const {
  std::vector<PurchaseLedger::Entry> entries;
  for (const auto& entry : ledger) {
    // Of three entries, one confirmed, one unconfirmed but marked as delivered and one neither,
    // only the last is returned.
    if (entry.state != State::CONFIRMED && !delivered.contains(entry.transactionId)) entries.push_back(entry);
  }
  return entries;
}

std::vector<PurchaseLedger::Entry> SavedState::ConfirmedButUndelivered() const {
  std::vector<PurchaseLedger::Entry> entries;
  for (const auto& entry : ledger) {
    if (entry.state == State::CONFIRMED && !delivered.contains(entry.transactionId)) entries.push_back(entry);
  }
  return entries;
}

SavedState SavedState::Of(const fs::path& dataDir) {
  SavedState saved;
  saved.ledger = PurchaseLedger(dataDir / "purchases.tsv").Entries();
  // Declared before the store, so that the store is destroyed first, while its directory is still
  // there.
  const TempDir copy;
  engine::OpenedPrefStore opened = OpenCopy(dataDir, copy);
  // After a recovery the preferences may not be what the program saved, so only the ledger is
  // filled in and isIntact is not set.
  if (opened.recovery != engine::PrefRecovery::NOT_NEEDED) return saved;

  const engine::PrefValues values = opened.store->Load();
  saved.isIntact = true;
  saved.coins = CountIn(values, "coin");
  saved.tickets = CountIn(values, "ticket");
  for (const auto& [key, value] : values) {
    // What follows the prefix is the transaction id, in the form in which the ledger's entries are
    // looked up.
    if (key.starts_with(kDeliveredPrefix)) saved.delivered.insert(key.substr(kDeliveredPrefix.size()));
    if (const auto count = StarsIn(value)) saved.stars[key] = *count;
  }
  return saved;
}
