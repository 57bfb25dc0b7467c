/*
 * Takes a popup's request to buy, turns away what cannot be sold for cash, and hands the rest to
 * DizudIzuv. Refusals and the store's answers reach the popup through the same callback, as result
 * texts.
 */
#include "monetisation/store/store_service.h"

#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/purchase_delivery.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"

using namespace Tarnwick::Store;
using Tarnwick::Platform;

void StoreService::ProcessBuyItem(const Tarnwick::ShopItem* shopItem, ResultCallback buyCallback) {
  if (!Debugger::Assert(shopItem, "item is null")) {
    return Platform::SafeCallback(buyCallback, ToText(RESULT::InvalidId));
  }
  const std::string& id = shopItem->id;
  Debugger::Assert(shopItem->IsSellable(), "item is not sellable :" + id);
  Debugger::Log("StoreService.ProcessBuyItem >>> " + id);

  // An action entry's product id names a button and a target, not something the store could sell.
  if (!shopItem->IsCashPrice()) {
    Debugger::Assert(false,
                     shopItem->IsActionPrice()
                         ? "Action Price item buy : " + id
                         : "StoreService::ProcessBuyItem - Plz Don't use CoinPrice at ProcessBuyItem!!");
    return Platform::SafeCallback(buyCallback, ToText(RESULT::InvalidPriceId));
  }
  // The answer may come after the caller's entry is gone, so the lambda keeps its own copy. It
  // credits the goods before it calls the popup, because CompleteSale relies on the payer state
  // that CreditGoods has just recorded.
  DizudIzuv::AskForBuy(shopItem->GetPriceID(), shopItem->Consumable(),
                       [item = *shopItem, buyCallback = std::move(buyCallback)](const std::string& result) {
                         // The wallet is stored with the record of the transaction, once every answer
                         // to the store's report has run.
                         if (IsSuccess(result)) CreditGoods(item, "iap");
                         Debugger::Log(fmt::format("StoreService.ProcessBuyItem <<< : {} :{}",
                                                   IsSuccess(result) ? "S" : "F", item.id));
                         Platform::SafeCallback(buyCallback, result);
                       });
}
