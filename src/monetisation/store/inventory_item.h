#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace Tarnwick {

// This count, or any negative one, never runs out.
inline constexpr int kInfiniteCount = std::numeric_limits<int>::max();
constexpr bool IsInfiniteCount(int count) { return count < 0 || count == kInfiniteCount; }

// One kind of thing in the wallet, or the catalogue's template for it.
struct InventoryItem {
  InventoryItem() = default;
  // A copy of the catalogue's template; without one, an empty item and a failed assertion.
  explicit InventoryItem(std::string_view templateId);

  bool IsInfinite() const { return IsInfiniteCount(count); }

  std::string id;
  std::string name;
  int count = 0;
  // False for what is bought once and kept.
  bool consumable = false;
  bool hidden = true;
};

}  // namespace Tarnwick
