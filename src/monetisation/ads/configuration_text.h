#pragma once

#include <stdexcept>

#include "monetisation/ads/configuration.h"

// The JSON forms of the ad tables.
namespace Tarnwick::Promotion {

// Text that is no JSON, or JSON of the wrong shape; the second has no position.
struct MalformedTable : std::runtime_error {
  using runtime_error::runtime_error;
  MalformedTable(const std::string& message, size_t line, size_t column)
      : runtime_error(message), line(line), column(column) {}
  std::string WithPosition() const { return fmt::format("{} on Line:{}  Col:{}", what(), line, column); }

  size_t line = 0, column = 0;
};

// Both throw MalformedTable. An empty text is an empty zone list.
std::vector<Order> ParseOrders(const std::string& source);
std::vector<InterstitialZone> ParseZones(const std::string& source);

}  // namespace Tarnwick::Promotion
