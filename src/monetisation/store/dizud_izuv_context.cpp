/*
 * Brings the store up in two steps. Awake fills the catalogue if it is empty, publishes this
 * component and loads the wallet against it; Start then prepares the purchase service, which
 * builds its product list from the same catalogue. Pausing and quitting save the wallet.
 */
#include "monetisation/store/dizud_izuv_context.h"

#include "engine/runtime/application.h"
#include "monetisation/store/catalogue.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/wallet.h"
#include "platform/core/context.h"

using Tarnwick::Context, Tarnwick::InventoryItem, Tarnwick::ShopItem, Tarnwick::Wallet;

namespace {

// Returns the first match or null. The pointer leads into the vector, so it is good only until
// that vector grows or is replaced.
template <class Items, class Field>
auto* FindBy(Items& items, Field field, std::string_view wanted) {
  const auto item = std::ranges::find(items, wanted, field);
  return item == items.end() ? nullptr : &*item;
}

void SaveWallet() {
  // Pause or quit can come when no wallet was made, for example after Awake has failed.
  if (Wallet::IsValid()) Wallet::Save();
}

}  // namespace

const ClassTable& DizudIzuvContext::Class() const {
  static const ClassTable table = Describe<DizudIzuvContext>("DizudIzuvContext", Component::Class())
                                      .Property("storeType", &DizudIzuvContext::StoreType);
  return table;
}

PlatformContext::StoreType DizudIzuvContext::StoreType() const { return Context::TNPlatform()->storeType; }

ShopItem* DizudIzuvContext::GetShopItemByID(std::string_view id) {
  return FindBy(shopItems, &ShopItem::id, id);
}

ShopItem* DizudIzuvContext::GetShopItemByPriceID(std::string_view id) {
  return FindBy(shopItems, &ShopItem::productId, id);
}

const InventoryItem* DizudIzuvContext::GetInventoryItemByID(std::string_view id) const {
  return FindBy(inventoryItems, &InventoryItem::id, id);
}

void DizudIzuvContext::Awake() {
  // One filled list is enough to skip the table, so a builder that fills only the shop items ends
  // in the failure below.
  if (inventoryItems.empty() && shopItems.empty()) {
    Catalogue catalogue = Catalogue::Read();
    inventoryItems = std::move(catalogue.inventoryItems);
    shopItems = std::move(catalogue.shopItems);
  }
  Context::DizudIzuv() = this;
  // Without the templates a load would drop every stored item, and the next save would make that final.
  if (inventoryItems.empty()) return engine::Application::Fail("The table \"catalogue\" cannot be read.");
  wallet = std::make_unique<Tarnwick::WalletInstance>(*this);
  // Made current before Load, so code that runs during the load and goes through Wallet finds this
  // instance.
  Wallet::SetCurrent(wallet.get());
  wallet->Load();
}

void DizudIzuvContext::Start() {
  Tarnwick::Store::DizudIzuv::PrepareStore(Tarnwick::Store::DizudIzuv::ReportPreparation);
}

void DizudIzuvContext::OnApplicationPause(bool isPaused) {
  // A mobile system may end a paused app without a quit event, so this can be the last chance to
  // save.
  if (isPaused) SaveWallet();
}

void DizudIzuvContext::OnApplicationQuit() { SaveWallet(); }

ShopItem* FindShopItem(std::string_view id) {
  return Context::DizudIzuv() ? Context::DizudIzuv()->GetShopItemByID(id) : nullptr;
}
