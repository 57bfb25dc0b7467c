/*
 * Passes wallet calls on to the instance last given to SetCurrent, and answers null, 0, false or
 * nothing when there is none. The traffic also runs the other way: an instance that changes or
 * loads calls the Fire methods here, and they raise the events for listeners. Those events need a
 * current wallet, so SetCurrent has to come before Load if listeners are to hear the stored counts
 * arrive.
 */
#include "monetisation/store/wallet.h"

namespace Tarnwick {

WalletInstance* Wallet::Current() {
  if (!*_current) Log::Error("Wallet.current is null");
  return _current->Get();
}

void Wallet::SetCurrent(WalletInstance* wallet) {
  // Only a loaded wallet is saved on the way out. The save must come before the assignment,
  // because Save works on whatever is current.
  if (IsValid()) Save();
  *_current = wallet;
}

// Reads _current directly, so that asking with no wallet set logs no error, as Current would.
bool Wallet::IsValid() { return *_current && (*_current)->Loaded(); }

InventoryItem* Wallet::Get(std::string_view id) {
  WalletInstance* wallet = Current();
  return wallet ? wallet->Get(id) : nullptr;
}

int Wallet::GetItemCount(std::string_view id) {
  WalletInstance* wallet = Current();
  return wallet ? wallet->GetItemCount(id) : 0;
}

bool Wallet::HasNonConsumable() {
  const WalletInstance* wallet = Current();
  return wallet && wallet->HasNonConsumable();
}

WalletInstance::Items* Wallet::Inventory() {
  WalletInstance* wallet = Current();
  return wallet ? &wallet->Inventory() : nullptr;
}

void Wallet::Gain(std::string_view id, int count, std::string_view where, float unitPrice) {
  if (WalletInstance* wallet = Current()) wallet->Gain(id, count, where, unitPrice);
}

void Wallet::Gain(const ShopItem& shopItem, std::string_view where, float unitPrice) {
  if (WalletInstance* wallet = Current()) wallet->Gain(shopItem, where, unitPrice);
}

bool Wallet::Use(std::string_view id, int count, std::string_view where, float unitPrice) {
  WalletInstance* wallet = Current();
  return wallet && wallet->Use(id, count, where, unitPrice);
}

void Wallet::Refund(const ShopItem& shopItem) {
  if (WalletInstance* wallet = Current()) wallet->Refund(shopItem);
}

void Wallet::MigrationFromBalanceToInventory(std::string_view id) {
  if (WalletInstance* wallet = Current()) wallet->MigrationFromBalanceToInventory(id);
}

bool Wallet::Save() {
  WalletInstance* wallet = Current();
  return wallet && wallet->Save();
}

void Wallet::FireItemChangedEvent(const InventoryItem& item, int delta) {
  // Checks that some wallet is current, not that the changed item belongs to it.
  if (Current()) itemChangedCallback.Raise(item, delta);
}

void Wallet::FireLoadingDoneEvent() {
  if (Current()) loadingDoneCallback.Raise();
}

}  // namespace Tarnwick
