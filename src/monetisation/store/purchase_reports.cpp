/*
 * Reports how a purchase request ended and, if it succeeded, passes the sale on to the revenue
 * report. The revenue report also stands alone, for a sale whose request can no longer be timed.
 */
#include "monetisation/store/purchase_reports.h"

#include <algorithm>
#include <cmath>

#include "engine/prelude.h"
#include "monetisation/store/purchase_result.h"
#include "platform/diagnostics/debugger.h"
#include "services/analytics/game_analytics.h"
#include "services/services.h"
#include "social/analytics/firebase_analytics_helper.h"
#include "social/attribution/attribution_client.h"

void ReportPurchase(const Tarnwick::ShopItem& item, const std::string& result, float seconds,
                    const std::string& transactionId) {
  // A purchase approved late was asked for by the wall clock, which the player may have set back since.
  FirebaseAnalyticsHelper::logEvent("purchase", {Tarnwick::Store::Outcome(result), item.productId, result,
                                                 std::max(seconds, 0.0f), transactionId});
  if (Tarnwick::Store::IsSuccess(result)) ReportRevenue(item, transactionId);
}

void ReportRevenue(const Tarnwick::ShopItem& item, const std::string& transactionId) {
  // The amount is the catalogue's dollar price and not the store's local one, which is why the
  // currency can be fixed.
  const RichEventValues values = {{"orderID", transactionId}, {"item", item.productId},
                                  {"af_currency", "USD"},     {"af_content_id", item.productId},
                                  {"af_revenue", item.price}, {"af_quantity", "1"},
                                  {"af_validated", "true"}};
  AttributionClient::SendRichEvent("af_purchase", values);

  std::string line = "DizudIzuv.AskForBuy::orderID : af_purchase_dict : ";
  for (const auto& [key, value] : values) line += fmt::format("{} : {} ", key, value);
  Debugger::Log(line);

  // Rounding matters: 19.99 * 100 is a little under 1999 in binary, and a bare cast would give
  // 1998 cents. A price that cannot be parsed is reported as 0.
  const int cents = static_cast<int>(std::lround(text::ParseDouble(item.price).value_or(0) * 100));
  Services::Get<GameAnalytics>().NewBusinessEvent("USD", cents, item.id, item.id, "iap");
}
