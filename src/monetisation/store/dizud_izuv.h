#pragma once

#include "engine/prelude.h"
#include "monetisation/store/purchase_result.h"

namespace Tarnwick::Store {

// The front of the purchase service: who has paid, one purchase request with its reports, and the game's
// pages in the app store.
class DizudIzuv {
 public:
  // Whether the player has ever paid, which ends the ads.
  static bool IsRich();
  static void SetIsRich(bool isRich);

  static void PrepareStore(ResultCallback callback);
  // Tells analytics how a preparation has ended.
  static void ReportPreparation(const std::string& result);
  // Before the store is up the caller hears "Uninitialized", and later the result of a second try.
  static void AskForBuy(const std::string& priceID, bool consumable, ResultCallback callback);

  static void DisableCashPurchase();
  static void DisableShopItemByPriceID(std::string_view priceID);
  static void Refund(std::string_view priceID);

  // An empty parameter stands for this game.
  static void OpenStore(std::string_view storeParam = "", bool reviewPage = false);
  static void SearchStore(std::string_view keyword);
};

}  // namespace Tarnwick::Store
