#include "monetisation/store/store_service.h"

#include "monetisation/store/dizud_izuv.h"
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

  if (!shopItem->IsCashPrice()) {
    Debugger::Assert(false,
                     shopItem->IsActionPrice()
                         ? "Action Price item buy : " + id
                         : "StoreService::ProcessBuyItem - Plz Don't use CoinPrice at ProcessBuyItem!!");
    return Platform::SafeCallback(buyCallback, ToText(RESULT::InvalidPriceId));
  }
  DizudIzuv::AskForBuy(shopItem->GetPriceID(), shopItem->Consumable(),
                       [id, buyCallback = std::move(buyCallback)](const std::string& result) {
                         Debugger::Log(fmt::format("StoreService.ProcessBuyItem <<< : {} :{}",
                                                   IsSuccess(result) ? "S" : "F", id));
                         Platform::SafeCallback(buyCallback, result);
                       });
}
