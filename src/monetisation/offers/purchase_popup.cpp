/*
 * Runs one visit of a purchase popup and the sales made in it. Entering creates a Showing, to
 * which the late delivery listener and the coin flights are tied, and leaving destroys it. Buy
 * locks the scene, hands the entry to the store and settles the sale when the answer comes, even
 * if the popup has gone; the popup itself is touched only within the same visit.
 */
#include "monetisation/offers/purchase_popup.h"

#include "core/navigation/scene.h"
#include "core/util/common_func.h"
#include "engine/text/label.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/purchase_delivery.h"
#include "monetisation/store/server_price_getter.h"
#include "monetisation/store/store_service.h"
#include "monetisation/store/wallet.h"
#include "play/coins/coin_counter.h"
#include "play/coins/coin_flight.h"

using Tarnwick::Wallet;

const ClassTable& PurchasePopup::Class() const {
  static const ClassTable table = Describe<PurchasePopup>("PurchasePopup", PopupHandler::Class())
                                      .Message("OnClickClose", &PurchasePopup::OnClickClose)
                                      .Property("isBuy", &PurchasePopup::isBuy);
  return table;
}

void PurchasePopup::OnEnterPopup(const Value& param) {
  PlainPopupHandler::OnEnterPopup(param);
  showing = std::make_unique<Showing>();
  OnLateDelivery.Add(*showing, [this] { OnLatePurchase(); });
  // An answer that comes after its visit has ended leaves the flag alone, so a new visit has to
  // clear it.
  isBuy = false;
  if (textCoin) ShowCoinCount(*textCoin, false);
}

void PurchasePopup::OnLeavePopup() {
  PlainPopupHandler::OnLeavePopup();
  coroutine.Stop();
  showing.reset();
}

void PurchasePopup::CloseIfOnTop() {
  if (Scene::CurrentPopup() == &GetObject() && !Scene::IsPopupClosing()) Close();
}

void PurchasePopup::Buy(std::string_view id, std::string_view where, Action onBought) {
  if (isBuy) return;
  Click();
  const Tarnwick::ShopItem* item = FindShopItem(id);
  // Nothing is locked or flagged yet, so there is nothing to undo here.
  if (!item) return;

  isBuy = true;
  Scene::Lock("Loading");
  // The coins are counted before the store is asked, so this is the balance without the goods.
  const Sale sale{std::string(where), Wallet::GetItemCount("coin")};
  // A store that was not up answers twice, and the popup may have gone before either answer.
  StoreService::ProcessBuyItem(
      item, [self = Ref(this), visit = Ref(showing.get()), item = *item, sale, lock = Scene::CurrentLock(),
             onBought = std::move(onBought)](const std::string& result) {
        // Tests the visit and not the popup, which may have been opened again and have a purchase
        // of its own running.
        if (visit) self->isBuy = false;
        if (Tarnwick::Store::IsSuccess(result)) {
          CompleteSale(item, sale);
          if (visit && onBought) onBought();
        } else if (result == ToText(Tarnwick::Store::RESULT::Deferred)) {
          AwaitApproval(item, sale.where);
        }
        // A failed purchase comes here too, having changed nothing but isBuy. The lock is the one
        // captured at the tap.
        Scene::UnlockIfHeld(lock);
      });
}

void PurchasePopup::ShowPrice(Label& label, std::string_view id) {
  if (const auto price = ServerPriceGetter::GetPrice(FindShopItem(id))) label.SetText(*price);
}

void PurchasePopup::FlyCoinsFrom(Vec3 start, Action then) {
  if (!showing) return;
  constexpr Vec3 kNearer{0, 0, -1};
  const CoinFlight flight{.from = start + kNearer,
                          .to = coinImgTrans->Position() + kNearer,
                          .parent = &GetObject(),
                          .chimes = true};
  FlyCoins(*showing, flight, [self = Ref(this), then = std::move(then)] {
    ShowCoinCount(*self->textCoin, true);
    if (then) then();
  });
}

void PurchasePopup::StartCountdown(Label& label, std::function<DateTime()> end) {
  // The handle is kept so that OnLeavePopup can stop the loop.
  coroutine = StartRoutine(CoCountdown(label, std::move(end)));
}

Routine PurchasePopup::CoCountdown(Ref<Label> label, std::function<DateTime()> end) {
  // When the end has already passed, the label is never written.
  for (DateTime until = end(); until > Clock::Now(); until = end()) {
    label->SetText(CommonFunc::GetLeftTime(until));
    co_await Seconds{1};
  }
}
