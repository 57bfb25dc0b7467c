#pragma once

#include "platform/core/profile.h"
#include "social/analytics/event_value.h"

// The events for a change in the wallet, which the front and the sink both offer.
namespace item_event {

inline constexpr const char* kUse = "DizudIzuv.Use";
inline constexpr const char* kBuy = "DizudIzuv.Buy";
inline constexpr const char* kEarn = "DizudIzuv.Earn";

inline EventValues Values(std::string_view item, int count, int total, std::string_view where,
                          float unitPrice) {
  return {item, count, total, Tarnwick::Profile::LastStageName(), where, unitPrice};
}

}  // namespace item_event
