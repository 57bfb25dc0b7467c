/*
 * Holds the player's items and keeps their counts within range. Load puts stored counts over the
 * items that the constructor made from the catalogue; Gain, Use and Refund then find an item by
 * id, alter its count and announce the change through the Wallet facade, and gains and uses go on
 * to analytics. Access to the items before Load is logged but not prevented, while Save refuses
 * it. Changes stay in memory until Save writes the whole list.
 */
#include "monetisation/store/wallet_instance.h"

#include <cmath>

#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/wallet.h"
#include "monetisation/store/wallet_text.h"
#include "platform/diagnostics/debugger.h"
#include "social/analytics/peran_helper.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kOldBalanceKey = "wallet_balance";

// Rounds to two decimals: 1.239 becomes 123.9, then 124, then 1.24. An exact half goes to the even
// neighbour in the default rounding mode, so 0.125 gives 0.12.
float RoundPrice(float price) { return std::nearbyint(price * 100) / 100; }

// A finite count stays finite, whatever is added or taken.
void Change(InventoryItem& item, int64_t delta) {
  if (item.IsInfinite()) return;
  // The sum is made in 64 bits, so it cannot overflow before the clamp. With 5 held, a delta of -8
  // gives 0 and not -3.
  item.count = static_cast<int>(std::clamp<int64_t>(item.count + delta, 0, kInfiniteCount - 1));
}

// Takes the count asked for, not what the clamp let through. Listeners run first, so the total
// sent to analytics is the one that they leave behind.
void ReportGain(const InventoryItem& item, int count, std::string_view where, float unitPrice,
                bool isBought) {
  Wallet::FireItemChangedEvent(item, count);
  const auto report = isBought ? PERANHelper::logItemBuy : PERANHelper::logItemEarn;
  report(item.id, count, item.count, where, RoundPrice(unitPrice));
}

}  // namespace

// Keeps a reference to the catalogue, which must therefore outlive the wallet. Items that are not
// consumable get no entry here; they appear once gained or restored.
WalletInstance::WalletInstance(const DizudIzuvContext& catalogue) : _cntx(catalogue) {
  for (const InventoryItem& pattern : catalogue.inventoryItems) {
    if (pattern.consumable) _items.emplace_back(pattern.id);
  }
}

void WalletInstance::ReportIfUnloaded() const {
  if (!_loaded) Log::Error("Accessing Unloaded Wallet");
}

WalletInstance::Items& WalletInstance::Inventory() {
  ReportIfUnloaded();
  return _items;
}

// A linear search that returns the first match, or null. The pointer stays good while items are
// added at the end, as a deque does not move its elements then.
InventoryItem* WalletInstance::Get(std::string_view id) {
  const auto item = std::ranges::find(Inventory(), id, &InventoryItem::id);
  return item == _items.end() ? nullptr : &*item;
}

InventoryItem& WalletInstance::GetOrAdd(std::string_view id) {
  InventoryItem* item = Get(id);
  return item ? *item : _items.emplace_back(id);
}

int WalletInstance::GetItemCount(std::string_view id) {
  const InventoryItem* item = Get(id);
  return item ? item->count : 0;
}

// An item without a template is not consumable either, but nobody has paid for it.
bool WalletInstance::HasNonConsumable() const {
  ReportIfUnloaded();
  return std::ranges::any_of(_items, [this](const InventoryItem& item) {
    return !item.consumable && item.count >= 1 && _cntx.GetInventoryItemByID(item.id);
  });
}

void WalletInstance::Gain(std::string_view id, int count, std::string_view where, float unitPrice) {
  Log::Info("wallet.Gain : {}  count:{}", id, count);
  // Refused before GetOrAdd, so a bad call leaves no empty item behind. A gain of 0 passes, and
  // can add an item with its event.
  if (count < 0) return Log::Error("Wallet Error : Negative gain of [{}] refused", id);
  InventoryItem& item = GetOrAdd(id);
  Change(item, count);
  ReportGain(item, count, where, unitPrice, where == "iap");
}

void WalletInstance::Gain(const ShopItem& shopItem, std::string_view where, float unitPrice) {
  Log::Info("wallet.Gain : {}", shopItem.id);
  for (const ShopItem::Package& package : shopItem.rewards) {
    InventoryItem& item = GetOrAdd(package.itemId);
    // An infinite count is assigned directly, because Change would clamp it to the highest finite
    // one.
    if (package.IsInfinite()) {
      item.count = package.count;
    } else {
      Change(item, package.count);
    }
    // Each package in the offer is reported with the same unit price. Here "recovery" counts as
    // bought too, unlike in the overload by id.
    ReportGain(item, package.count, where, unitPrice, where == "iap" || where == "recovery");
  }
}

// An infinite item can be used without end: it returns true with no change, event or report.
// Otherwise any count above 0 is enough for success, so with 3 held and 5 asked for, the count
// becomes 0 and the result is true.
bool WalletInstance::Use(std::string_view id, int count, std::string_view where, float unitPrice) {
  InventoryItem* item = Get(id);
  if (!item) Log::Error("Wallet Error : Use of non-existing item [{}]", id);
  if (!item || item->count == 0) return false;
  if (item->IsInfinite()) return true;

  // Widened before the minus sign, since negating the lowest int would overflow.
  Change(*item, -int64_t{count});
  Wallet::FireItemChangedEvent(*item, static_cast<int>(-int64_t{count}));
  Debugger::Assert(where != "iap", "WalletInstance.Use where is iap!!");
  PERANHelper::logItemUse(item->id, count, item->count, where, RoundPrice(unitPrice));
  return true;
}

// Takes back what the offer's packages gave. Items that are not held are skipped without an event,
// and a finite package leaves an infinite item infinite.
void WalletInstance::Refund(const ShopItem& shopItem) {
  Log::Info("wallet.Refund : {}", shopItem.id);
  for (const ShopItem::Package& package : shopItem.rewards) {
    InventoryItem* item = Get(package.itemId);
    if (!item) continue;
    if (!package.IsInfinite()) {
      // An infinite package cannot be subtracted, so the item falls back to the count in its
      // catalogue entry. Without such an entry the count stays.
      Change(*item, -package.count);
    } else if (const InventoryItem* pattern = _cntx.GetInventoryItemByID(item->id)) {
      item->count = pattern->count;
    }
    Wallet::FireItemChangedEvent(*item, static_cast<int>(-int64_t{package.count}));
  }
}

bool WalletInstance::Save() {
  // Without this guard, a wallet that has not read its stored counts would overwrite them with its
  // starting items.
  if (!_loaded) {
    Log::Error("Can't Save non initialized Wallet");
    return false;
  }
  Prefs::SetString(kInventoryKey, WriteWallet(_items));
  return Prefs::Flush();
}

bool WalletInstance::Load() {
  // Set before the counts are restored, because Restore and any listener that it wakes go through
  // Get, which would log an error for an unloaded wallet.
  _loaded = true;
  if (const auto stored = Prefs::ReadString(kInventoryKey, ReadWallet)) {
    for (const StoredCount& pair : *stored) Restore(pair.id, pair.count);
  } else {
    Log::Warning("Error loading wallet_inventory");
  }
  Wallet::FireLoadingDoneEvent();
  return true;
}

// Accepts an id that is already held or that the catalogue knows; others are dropped with a
// warning. The count is set and not added, so of two pairs with the same id the later wins, and
// the event carries the whole stored count as its change.
void WalletInstance::Restore(const std::string& id, int count) {
  if (!Get(id) && !_cntx.GetInventoryItemByID(id))
    return Log::Warning("Wallet.Load ItemID Not Found : {}", id);
  InventoryItem& item = GetOrAdd(id);
  item.count = count;
  Wallet::FireItemChangedEvent(item, count);
}

void WalletInstance::MigrationFromBalanceToInventory(std::string_view id) {
  InventoryItem* item = Get(id);
  const std::string missing = fmt::format(
      "MigrationFromBalanceToInventory : you must prepare Inventory Item at Context _ Id : {}", id);
  if (!Debugger::Assert(item, missing)) return;
  // A count other than 0 ends the migration, so the old balance is not added on top of what the
  // player already holds.
  if (item->count != 0) {
    return Debugger::Log(fmt::format(
        "MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : {}", item->count));
  }
  Debugger::Assert(item->consumable,
                   "MigrationFromBalaceToInventory : plz set GameMoney's consumable to true ");
  // Going through Change turns a negative balance into 0 and keeps a huge one below infinite. No
  // event is raised for it.
  Change(*item, Prefs::GetInt(kOldBalanceKey));
}

}  // namespace Tarnwick
