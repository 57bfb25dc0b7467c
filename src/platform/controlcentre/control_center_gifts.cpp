#include "engine/text/utf8.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/purchase_delivery.h"
#include "monetisation/store/wallet.h"
#include "platform/controlcentre/control_center.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/http/url_escape.h"

namespace Tarnwick {
namespace {

using Msg = ControlCenter::Msg;

constexpr std::string_view kPackageSuffix = "_pkg";
constexpr std::string_view kCoinsAlias = "gamemoney";
// In letters: more would not fit the alert, and laying out a whole reply's worth takes seconds.
constexpr int kLongestTitle = 80, kLongestDesc = 500;

std::string Readable(std::string_view escaped, int mostLetters) {
  const std::string whole = UnescapeUrl(escaped);
  std::string_view rest = whole;
  for (int count = 0; count < mostLetters && !rest.empty(); ++count) engine::utf8::TakeLetter(rest);
  return whole.substr(0, whole.size() - rest.size()) + (rest.empty() ? "" : "...");
}

bool HasContent(const Msg& msg) { return !msg.item.empty() || !msg.desc.empty(); }

std::string SourceOf(const Msg& msg) { return "ControlCenter_" + msg.idx; }

// Nothing, after an error in the log, for what is not a 32-bit number.
std::optional<int> ReadAmount(const Msg& msg, const std::string& caller) {
  const std::optional<int> amount = msg.amount ? text::ParseInt(*msg.amount) : 0;
  if (!amount) Debugger::LogError(caller + " the amount is not a 32-bit number");
  if (amount) Debugger::Assert(*amount > 0, caller + " amount is Zero");
  return amount;
}

const InventoryItem* FindItem(const std::string& id) {
  const InventoryItem* item = Context::DizudIzuv() ? Context::DizudIzuv()->GetInventoryItemByID(id) : nullptr;
  Debugger::Assert(item, "ControlCenter.Showmessage inventory item not found " + id);
  return item;
}

// As "Hammer x 3". Only what the catalogue holds is offered, since nothing else could be paid.
std::optional<std::string> DescribeGift(const Msg& msg) {
  const std::optional<int> amount = ReadAmount(msg, "ControlCenter.ShowMessage");
  if (!amount) return std::nullopt;
  const InventoryItem* item = FindItem(msg.item);
  if (!item) return std::nullopt;
  const std::string& name = item->name.empty() ? item->id : item->name;
  return fmt::format("{} x {}", msg.item == kCoinsAlias ? "coin" : name, *amount);
}

// The shop entry whose rewards an item named "X_pkg" stands for.
const ShopItem* PackageOf(const InventoryItem& item) {
  if (!item.id.ends_with(kPackageSuffix)) return nullptr;
  return Context::DizudIzuv()->GetShopItemByID(item.id.substr(0, item.id.size() - kPackageSuffix.size()));
}

// Whether every reward, that many times over, fits into the wallet.
bool Fits(const std::vector<ShopItem::Package>& rewards, int times) {
  return std::ranges::all_of(rewards, [times](const ShopItem::Package& reward) {
    const int64_t held = Wallet::GetItemCount(reward.itemId);
    return reward.count >= 0 && held + int64_t{reward.count} * times < kInfiniteCount;
  });
}

void Grant(const std::vector<ShopItem::Package>& rewards, int times, const Msg& msg) {
  for (const auto& reward : rewards) Wallet::Gain(reward.itemId, reward.count * times, SourceOf(msg), 0);
}

// False when the message is to be offered again: also when the gift does not fit into the wallet yet.
bool TakeGift(const Msg& msg) {
  const std::optional<int> amount = ReadAmount(msg, "ControlCenter.UseMessage");
  if (!amount) return true;
  const InventoryItem* item = *amount > 0 ? FindItem(msg.item) : nullptr;
  if (!item) return false;
  const ShopItem* package = PackageOf(*item);
  if (!Fits(package ? package->rewards : std::vector<ShopItem::Package>{{msg.item, 1}}, *amount)) {
    Debugger::LogError("ControlCenter.UseMessage the amount does not fit into the wallet");
    return false;
  }
  if (!ControlCenter::HandlePackageItem(*item, *amount, msg)) Grant({{msg.item, 1}}, *amount, msg);
  return true;
}

}  // namespace

void ControlCenter::InvokeMessageCallback(const Msg& msg) {
  *OnMessageArrived ? (*OnMessageArrived)(msg) : ShowAlert(msg);
}

void ControlCenter::ShowAlert(const Msg& msg) {
  if (!Debugger::Assert(HasContent(msg), "ControlCenter.ShowMessage item and desc is null")) return;
  Debugger::Log("ControlCenter.ShowMessage - " + msg.idx);
  std::string body = Readable(msg.desc, kLongestDesc);
  if (!msg.item.empty()) {
    const std::optional<std::string> gift = DescribeGift(msg);
    if (!gift) return;
    body += (msg.desc.empty() ? "" : "\n") + *gift;
  }
  NativeInterface::ShowAlert(Readable(msg.title, kLongestTitle), body, "OK", [msg](bool isAccepted) {
    if (isAccepted) UseMessage(msg);
  });
}

void ControlCenter::UseMessage(const Msg& msg) {
  Debugger::Log("ControlCenter.UseMessage - " + msg.idx);
  if (!Debugger::Assert(HasContent(msg), "ControlCenter.UseMessage item or desc is null")) return;
  if (!HasUsableIdx(msg) || (!msg.item.empty() && !TakeGift(msg))) return;
  // The mark goes into the wallet's own flush, so that a kill cannot store the gift without it.
  Prefs::SetInt(msg.idx, 1);
  if (!msg.item.empty()) Wallet::Save();
  Prefs::Flush();
  if (!msg.item.empty()) OnLateDelivery.Raise();
}

bool ControlCenter::HandlePackageItem(const InventoryItem& item, int count, const Msg& msg) {
  if (!Debugger::Assert(count > 0, "ControlCenter.HandlePackageItem count is zero or minus")) return false;
  if (!item.id.ends_with(kPackageSuffix)) return false;
  Debugger::Log("shopItem: " + item.id.substr(0, item.id.size() - kPackageSuffix.size()));
  const ShopItem* shopItem = PackageOf(item);
  if (shopItem) Grant(shopItem->rewards, count, msg);
  return shopItem != nullptr;
}

}  // namespace Tarnwick
