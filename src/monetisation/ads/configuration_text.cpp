/*
 * Turns the JSON text of the units and the zones into typed rows. Both entry points go through
 * Parse, which converts the JSON library's exceptions into MalformedTable, so callers have one
 * failure type to catch. The row readers may therefore use throwing access freely. One bad row
 * rejects its whole table.
 */
#include "monetisation/ads/configuration_text.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_number.h"
#include "engine/base/json_text.h"

using nlohmann::json;

namespace Tarnwick::Promotion {
namespace {

using WHEN = InterstitialZone::WHEN;

template <class Read>
auto Parse(const std::string& source, Read read) {
  try {
    return read(engine::ParseJson(source));
  } catch (const json::parse_error& error) {
    const std::vector<std::string> lines = text::Split(source.substr(0, error.byte), '\n');
    throw MalformedTable(error.what(), lines.size(), lines.back().size());
  } catch (const json::exception& error) {
    throw MalformedTable(error.what());
  }
}

Order ReadOrder(const json& row) {
  std::optional<std::vector<std::string>> placements;
  // A missing placementID and an explicit null both mean no list, which stays distinct from an
  // empty one.
  if (const json listed = row.value("placementID", json()); !listed.is_null()) {
    placements = listed.get<std::vector<std::string>>();
  }
  // at() throws on a missing key. adType must be a JSON string even in its numeric form: "3" is
  // accepted, a bare 3 is not.
  return {row.at("adNetwork"), row.at("adType").get<std::string>(), placements, row.at("primaryKey")};
}

WHEN ReadWhen(const json& value) {
  for (const WHEN when : {WHEN::NONE, WHEN::IN, WHEN::OUT}) {
    // The name or the bare number will do: "IN" and 1 both give IN, but the string "1" matches
    // neither and is refused.
    if (value == ToText(when) || value == static_cast<int>(when)) return when;
  }
  throw MalformedTable("\"When\" names no direction");
}

InterstitialZone ReadZone(const json& row) {
  const std::optional<int> interval = engine::WholeNumberIn<int>(row.at("Interval"));
  if (!interval) throw MalformedTable("\"Interval\" is no whole number of seconds");
  return {row.at("Name"), ReadWhen(row.at("When")), *interval};
}

}  // namespace

std::vector<Order> ParseOrders(const std::string& source) {
  return Parse(source, [](const json& table) {
    std::vector<Order> orders;
    // A missing or non-list "order" gives no units and no error, whereas ParseZones refuses
    // anything but a list.
    if (const json rows = table.value("order", json()); rows.is_array()) {
      std::ranges::transform(rows, std::back_inserter(orders), ReadOrder);
    }
    return orders;
  });
}

std::vector<InterstitialZone> ParseZones(const std::string& source) {
  // Blank text is no valid JSON and would throw in Parse, so it is answered beforehand.
  if (text::Trim(source).empty()) return {};
  return Parse(source, [](const json& rows) {
    if (!rows.is_array()) throw MalformedTable("the zones are no list");
    std::vector<InterstitialZone> zones;
    std::ranges::transform(rows, std::back_inserter(zones), ReadZone);
    return zones;
  });
}

}  // namespace Tarnwick::Promotion
