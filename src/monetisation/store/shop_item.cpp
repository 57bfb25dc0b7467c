/*
 * Answers questions about a catalogue entry: the pieces of an action entry's product id, and
 * whether the player can still buy it, judged by what the wallet holds.
 */
#include "monetisation/store/shop_item.h"

#include "monetisation/store/wallet.h"

namespace Tarnwick {
namespace {

using Halves = std::optional<std::pair<std::string, std::string>>;

constexpr const char* kPlainBuy = "buy";

// Exactly two pieces are accepted, so "a@b@c" is refused just like a text without the separator.
Halves SplitInTwo(std::string_view whole, char separator) {
  const std::vector<std::string> pieces = text::Split(whole, separator);
  return pieces.size() == 2 ? Halves({pieces[0], pieces[1]}) : std::nullopt;
}

std::string ReportMalformed(const ShopItem& item) {
  Log::Error("Action ShopItem \"{}\" PriceID is mal formrmed \n Valid Format : [button]@[object].[message]",
             item.id);
  return "";
}

}  // namespace

InventoryItem* ShopItem::Package::GetItem() const { return Wallet::Get(itemId); }

std::string ShopItem::GetBuyButtonName() const {
  if (!IsActionPrice()) return kPlainBuy;
  const Halves halves = SplitInTwo(productId, '@');
  return halves ? halves->first : ReportMalformed(*this);
}

std::string ShopItem::GetActionTarget() const {
  if (!IsActionPrice()) return kPlainBuy;
  Halves halves = SplitInTwo(productId, '@');
  if (halves) halves = SplitInTwo(halves->second, '.');
  return halves ? halves->first : ReportMalformed(*this);
}

std::string ShopItem::GetActionMethod() const {
  if (!IsActionPrice()) return kPlainBuy;
  const Halves halves = SplitInTwo(productId, '.');
  return halves ? halves->second : ReportMalformed(*this);
}

bool ShopItem::IsInfinite() const {
  if (rewards.empty()) Log::Error("ShopItem \"{}\" rewards is not set", id);
  return !rewards.empty() && rewards.front().IsInfinite();
}

bool ShopItem::IsSellable() const {
  if (!enabled || rewards.empty()) return false;
  const InventoryItem* held = rewards.front().GetItem();
  // Only the first reward decides. A held consumable with a count of 40 can be bought again, a
  // kept item with a count of 1 cannot, and nothing infinite can.
  return !held || (!held->IsInfinite() && (held->consumable || held->count < 1));
}

}  // namespace Tarnwick
