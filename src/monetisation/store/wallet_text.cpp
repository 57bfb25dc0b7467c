#include "monetisation/store/wallet_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"

using nlohmann::json;

namespace Tarnwick {
namespace {

std::string Print(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// A number beyond 32 bits must not turn into the count that means infinite.
int ToCount(double number) {
  const double whole = std::nearbyint(number);
  if (whole > kInfiniteCount) return kInfiniteCount - 1;
  return whole < std::numeric_limits<int>::min() ? 0 : static_cast<int>(whole);
}

}  // namespace

std::string WriteWallet(const WalletInstance::Items& items) {
  std::vector<std::string> pairs;
  for (const InventoryItem& item : items) pairs.push_back(fmt::format("{}, {}", Print(item.id), item.count));
  return "[" + text::Join(pairs, ", ") + "]";
}

std::optional<std::vector<StoredCount>> ReadWallet(std::string_view stored) {
  const json array = engine::ParseJson(stored, false);
  if (!array.is_array()) return std::nullopt;
  std::vector<StoredCount> counts;
  for (size_t i = 0; i + 1 < array.size(); i += 2) {
    const json &id = array[i], &count = array[i + 1];
    if (count.is_number()) counts.push_back({id.is_string() ? id.get<std::string>() : "", ToCount(count)});
  }
  return counts;
}

}  // namespace Tarnwick
