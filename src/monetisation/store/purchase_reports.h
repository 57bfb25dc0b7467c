#pragma once

#include "monetisation/store/shop_item.h"

// Tells the attribution and game-analytics services of the revenue of a purchase.
void ReportRevenue(const Tarnwick::ShopItem& item, const std::string& transactionId);
