/*
 * Mirrors the transactions of a tab-separated file in memory. The constructor reads the file once;
 * after that, Add and SetState each edit a copy of the list and pass it to Store, which writes the
 * whole file anew. The copy replaces the list only when that write succeeded, so memory never runs
 * ahead of the disk.
 */
#include "services/purchases/purchase_ledger.h"

#include "engine/prelude.h"
#include "engine/storage/files.h"
#include "services/owner_file.h"

namespace files = engine::files;

namespace {

// In the order of the states.
constexpr std::array<std::string_view, 3> kStateNames = {"awaiting", "charged", "confirmed"};

}  // namespace

PurchaseLedger::PurchaseLedger(std::filesystem::path path) : file(std::move(path)) {
  bool hasUnread = false;
  for (const std::string& line : text::Split(ReadKeptFile(file).value_or(""), '\n')) {
    const std::vector<std::string> cells = text::Split(line, '\t');
    const auto name = std::ranges::find(kStateNames, cells.front());
    if (cells.size() == 3 && name != kStateNames.end()) {
      // A name's position in kStateNames is the number of its state, so "charged" at index 1
      // becomes CHARGED.
      entries.push_back({static_cast<State>(name - kStateNames.begin()), cells[1], cells[2]});
    } else {
      hasUnread = hasUnread || !line.empty();
    }
  }
  // The next store writes only what was read, so a copy of the whole keeps the rest.
  if (hasUnread) CopyAsidePartlyUnreadable(file);
}

// Entries are never removed, so the count in the id keeps growing: with two held, the next id ends
// in ".3".
std::optional<PurchaseLedger::Entry> PurchaseLedger::Add(const std::string& productId, State state) {
  // The time keeps the ids apart even if the file is lost.
  const std::string id =
      fmt::format("TEST.{}.{}", Clock::UtcNow().Format("yyyyMMddHHmmssfff"), entries.size() + 1);
  std::vector<Entry> changed = entries;
  changed.push_back({state, id, productId});
  // Store has moved the copy into entries by now, so the last one is the new one.
  return Store(std::move(changed)) ? std::optional(entries.back()) : std::nullopt;
}

bool PurchaseLedger::SetState(const std::string& transactionId, State state) {
  std::vector<Entry> changed = entries;
  const auto entry = std::ranges::find(changed, transactionId, &Entry::transactionId);
  // An unknown id leaves the file untouched.
  if (entry == changed.end()) return false;
  entry->state = state;
  return Store(std::move(changed));
}

bool PurchaseLedger::Store(std::vector<Entry> changed) {
  std::string content;
  for (const Entry& entry : changed) {
    content += fmt::format("{}\t{}\t{}\n", kStateNames[static_cast<size_t>(entry.state)], entry.transactionId,
                           entry.productId);
  }
  if (!StoreDataFile(file, content, files::Access::OWNER_ONLY)) return false;
  entries = std::move(changed);
  return true;
}
