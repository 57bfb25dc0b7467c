#pragma once

#include "monetisation/store/shop_item.h"

// The end of a purchase request for the mobile backend's analytics, and on success its revenue.
void ReportPurchase(const Tarnwick::ShopItem& item, const std::string& result, float seconds,
                    const std::string& transactionId);
// Tells the attribution and game-analytics services of the revenue of a purchase.
void ReportRevenue(const Tarnwick::ShopItem& item, const std::string& transactionId);
