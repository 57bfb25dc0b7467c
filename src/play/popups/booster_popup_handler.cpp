/*
 * Runs the popup that sells one kind of item. OnEnterPopup reads the kind, and Init looks it up in
 * kSales to fill in texts, price and count. Paying with coins goes through the wallet and a video
 * grants a single item; both then close the popup with true. The flag isClick ties the handlers
 * together: buying, the video and the store do nothing while it is set, and it is cleared by Init
 * for an item on sale or by the return from the store.
 */
#include "play/popups/booster_popup_handler.h"

#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "monetisation/rewards/grant.h"
#include "monetisation/rewards/rewarded_video.h"
#include "monetisation/store/wallet.h"
#include "play/coins/coin_counter.h"
#include "play/items/inventory.h"
#include "social/analytics/economy_log.h"

namespace {

using ITEM = PlayState::ITEM;

struct Sale {
  ITEM item;
  const char* titleKey;
  const char* descriptionKey;
  int price;
  int count;
};

// Init takes the first row that matches the item, so the order is free but a second row for the
// same item would go unnoticed.
constexpr std::array<Sale, 5> kSales{{
    {ITEM::HIGHLIGHT, "booster_booster1_t", "booster_booster1_c", 5000, 3},
    {ITEM::HAMMER, "booster_booster3_t", "booster_booster3_c", 9000, 3},
    {ITEM::WAVE, "booster_booster4_t", "booster_booster4_c", 12000, 3},
    {ITEM::JOKER, "booster_booster8_t", "booster_booster8_c", 2000, 2},
    {ITEM::BOMB, "booster_booster5_t", "booster_booster5_c", 7500, 3},
}};

constexpr RewardedVideo kVideo{"Readybooster", "BOOSTER"};

}  // namespace

const ClassTable& BoosterPopupHandler::Class() const {
  using Self = BoosterPopupHandler;
  static const ClassTable table = Describe<Self>("BoosterPopupHandler", PopupHandler::Class())
                                      .Message("OnClickBuy", &Self::OnClickBuy)
                                      .Message("OnClickVideoBuy", &Self::OnClickVideoBuy)
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Message("OnClickStore", &Self::OnClickStore)
                                      .Property("item", &Self::item)
                                      .Property("itemCost", &Self::itemCost)
                                      .Property("itemCount", &Self::itemCount);
  return table;
}

void BoosterPopupHandler::OnEnterPopup(const Value& param) {
  TNSoundHelper::Play("popup");
  ShowCoinCount(*textCoin, false);
  // A parameter that yields no ITEM counts as NONE. That has no row in kSales, so the popup opens
  // with its purchases blocked.
  const ITEM* kind = param.Expect<ITEM>(kName);
  Init(kind ? *kind : ITEM::NONE);
}

void BoosterPopupHandler::OnLeavePopup() { TNSoundHelper::Play("popup"); }

void BoosterPopupHandler::Init(ITEM kind) {
  const auto sale = std::ranges::find(kSales, kind, &Sale::item);
  const bool isOnSale = sale != kSales.end();
  item = kind;
  // With nothing to sell, all that the popup can do is close.
  isClick = !isOnSale;
  icons[0]->SetActive(isOnSale && item != ITEM::JOKER);
  icons[1]->SetActive(item == ITEM::JOKER);
  btnVideoBuy->SetActive(item == ITEM::HIGHLIGHT && kVideo.Offer());
  if (isOnSale) {
    title->SetText(Localized(sale->titleKey));
    desc->SetText(Localized(sale->descriptionKey));
    itemIcon->SetSprite(ItemIcon(item));
    itemCost = sale->price;
    itemCount = sale->count;
    textCost->SetText(std::to_string(itemCost));
  }
  iconCount->SetText(fmt::format("x{}", itemCount));
}

void BoosterPopupHandler::OnClickBuy() {
  // Tests and sets the flag in one step, so a second press during the first one ends here.
  if (std::exchange(isClick, true)) return;
  TNSoundHelper::Play("btn_click");
  // A balance equal to the price is enough. With less, the flag stays set until the store's
  // callback clears it.
  if (Owned(item_id::kCoin) < itemCost) return OpenStore("nocoin");
  Tarnwick::Wallet::Gain(ItemId(item), itemCount, "buy");
  // Spend saves the wallet, so coming after Gain it saves the new items together with the payment.
  Spend(item_id::kCoin, itemCost, "buyitem_" + text::ToUpper(ItemId(item)), LOG_FROM::BUY_ITEM);
  CommonFunc::SetUseCoin(kVideo.place);
  Scene::ClosePopup(kName, true);
}

void BoosterPopupHandler::OnClickVideoBuy() {
  // The flag is only read here and set once the callback runs, so a video that does not get that
  // far leaves the buttons working.
  if (isClick) return;
  kVideo.Show(*this, [this] {
    isClick = true;
    Grant(ItemId(item), 1, "videoBuy");
    kVideo.LogReceive();
    Scene::ClosePopup(kName, true);
  });
}

void BoosterPopupHandler::OnClickStore() {
  if (std::exchange(isClick, true)) return;
  TNSoundHelper::Play("btn_click");
  OpenStore({});
}

void BoosterPopupHandler::OpenStore(const Value& param) {
  // The store may have changed the balance, so its return redraws the coins as well as freeing the
  // buttons.
  Scene::ShowPopup("StorePopup", param, [this](const Value&) {
    isClick = false;
    ShowCoinCount(*textCoin, false);
  });
}

// Leaves isClick out of account, so that the popup can be closed even when Init found nothing to
// sell.
void BoosterPopupHandler::OnEscape() { Scene::ClosePopup(kName, false); }

void BoosterPopupHandler::OnClickClose() {
  TNSoundHelper::Play("btn_click");
  OnEscape();
}
