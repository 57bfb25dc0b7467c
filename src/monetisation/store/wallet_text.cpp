#include "monetisation/store/wallet_text.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_number.h"
#include "engine/base/json_text.h"

using nlohmann::json;

namespace Tarnwick {
namespace {

std::string Print(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

std::string WriteWallet(const WalletInstance::Items& items) {
  std::vector<std::string> pairs;
  for (const InventoryItem& item : items) pairs.push_back(fmt::format("{}, {}", Print(item.id), item.count));
  return "[" + text::Join(pairs, ", ") + "]";
}

// Pairs of an id and its count. The wallet writes an infinite count as -1, so any other negative count would
// make an item infinite by damage; that, an id that is no text (which would lose the item at the next save)
// and a count beyond an int are damage.
std::optional<std::vector<StoredCount>> ReadWallet(std::string_view stored) {
  const json array = engine::ParseJson(stored, false);
  if (!array.is_array() || array.size() % 2 != 0) return std::nullopt;
  std::vector<StoredCount> counts;
  for (size_t i = 0; i < array.size(); i += 2) {
    const auto count = engine::WholeNumberIn(array[i + 1], -1, kInfiniteCount);
    if (!array[i].is_string() || !count) return std::nullopt;
    counts.push_back({array[i].get<std::string>(), *count});
  }
  return counts;
}

}  // namespace Tarnwick
