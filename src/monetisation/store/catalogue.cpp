/*
 * Turns the JSON table "catalogue" into wallet templates and shop entries. Read parses the whole
 * table and hands each row to ReadTemplate or ReadEntry; these throw on a missing required field,
 * and Read turns that into an empty catalogue.
 */
#include "monetisation/store/catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_number.h"
#include "engine/base/json_text.h"
#include "engine/prelude.h"
#include "engine/storage/resources.h"

using nlohmann::json;

namespace {

// A count of -1 never runs out, as the wallet writes it.
int ReadCount(const json& count) { return engine::WholeNumberAt<int>(count, -1); }

// Only the id is required. An absent field keeps the default that InventoryItem gives it.
Tarnwick::InventoryItem ReadTemplate(const json& row) {
  Tarnwick::InventoryItem item;
  item.id = row.at("id");
  item.name = row.value("name", item.name);
  if (row.contains("count")) item.count = ReadCount(row.at("count"));
  item.consumable = row.value("consumable", item.consumable);
  item.hidden = row.value("hidden", item.hidden);
  return item;
}

// The id, the productId and the rewards are required, so one row without them rejects the whole
// table. An entry without "enabled" is on sale, and one without "consumable" keeps the default
// product type.
Tarnwick::ShopItem ReadEntry(const json& row) {
  Tarnwick::ShopItem item;
  item.id = row.at("id");
  if (row.value("type", "") == "Action2Item") item.type = Tarnwick::ItemType::Action2Item;
  if (!row.value("consumable", true)) item.productType = ProductType::NON_CONSUMABLE;
  item.icon = row.value("icon", "");
  item.name = row.value("name", "");
  item.description = row.value("description", "");
  item.enabled = row.value("enabled", true);
  item.price = row.value("price", "");
  item.productId = row.at("productId");
  for (const json& reward : row.at("rewards"))
    item.rewards.push_back({reward.at("itemId"), ReadCount(reward.at("count"))});
  return item;
}

}  // namespace

Catalogue Catalogue::Read() {
  const auto source = engine::Resources::Read("catalogue");
  if (!source) return {};
  try {
    const json table = engine::ParseJson(*source);
    // Filled locally, so a bad row halfway through never leaves the caller with half a catalogue.
    Catalogue catalogue;
    for (const json& row : table.at("inventoryItems")) catalogue.inventoryItems.push_back(ReadTemplate(row));
    for (const json& row : table.at("shopItems")) catalogue.shopItems.push_back(ReadEntry(row));
    return catalogue;
  } catch (const json::exception& failure) {
    Log::Error("The catalogue is malformed: {}", failure.what());
    return {};
  }
}
