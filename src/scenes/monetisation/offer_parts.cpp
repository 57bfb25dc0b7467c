/*
 * Turns catalogue entries into the pieces that the store and the offers are put together from.
 * Lookups go through Entry, which reads one shared shelf, and the drawing functions take an
 * entry's id and not the entry itself. An unknown id leads to an empty entry, so the pieces show
 * less instead of failing. Functions that return a node let the caller pass it on to a handler,
 * which fills in prices and times later.
 */
#include "scenes/monetisation/offer_parts.h"

#include <cmath>

#include "engine/input/box_collider.h"
#include "engine/text/label.h"
#include "monetisation/offers/purchase_popup.h"
#include "monetisation/offers/sale_countdown.h"
#include "monetisation/store/catalogue.h"
#include "monetisation/store/purchase_delivery.h"
#include "scenes/play/play_parts.h"

using namespace kit;
using Tarnwick::ShopItem;

namespace offer_parts {
namespace {

constexpr float kPillHeight = 1.9f;

// The screens are built before the store context has woken.
struct Shelf {
  // Read when the shelf is made, without going through the store context.
  Catalogue catalogue = Catalogue::Read();
  ShopItem none;
};
PerRun<Shelf> shelf;

// A price that does not parse counts as 0, which BonusPercent takes as having nothing to compare.
double PriceOf(const ShopItem& item) { return text::ParseDouble(item.price).value_or(0); }

// Against the largest plain pack that costs no more, or else the smallest; rounded down to a multiple of 5.
int BonusPercent(const ShopItem& offer) {
  // The first coin pack is taken whatever it costs, and each later one that is not dearer than the
  // offer replaces it. The result is the pack described above only while the catalogue lists coin
  // packs from the cheapest up.
  const ShopItem* plain = nullptr;
  for (const ShopItem& item : shelf->catalogue.shopItems) {
    if (item.id.ends_with("coins") && (!plain || PriceOf(item) <= PriceOf(offer))) plain = &item;
  }
  // The coins that the offer's price would buy at the plain pack's rate. If the plain pack gives
  // 10000 for 2.00 and the offer 20000 for 3.00, usual is 15000, the gain rounds to 33 percent and
  // the integer division makes it 30.
  const double usual =
      plain && PriceOf(*plain) > 0 ? CoinsOf(plain->id) * PriceOf(offer) / PriceOf(*plain) : 0;
  return usual > 0 ? static_cast<int>(std::lround((CoinsOf(offer.id) / usual - 1) * 100)) / 5 * 5 : 0;
}

// Works on a copy, because the coins are erased from the list and the shelf must keep them for
// CoinsOf.
std::vector<ShopItem::Package> ItemsOf(std::string_view id) {
  std::vector<ShopItem::Package> items = Entry(id).rewards;
  std::ranges::copy(ExtrasOf(id).packages, std::back_inserter(items));
  std::erase_if(items, [](const ShopItem::Package& package) { return package.itemId == "coin"; });
  return items;
}

}  // namespace

// Returns a reference into the shelf, either to the entry or to the shared empty one.
const ShopItem& Entry(std::string_view id) {
  const auto& entries = shelf->catalogue.shopItems;
  const auto entry = std::ranges::find(entries, id, &ShopItem::id);
  return entry == entries.end() ? shelf->none : *entry;
}

Caption NameOf(std::string_view id) { return Key(fmt::format("shop_{}", id)); }

int CoinsOf(std::string_view id) {
  const auto& rewards = Entry(id).rewards;
  const auto coins = std::ranges::find(rewards, "coin", &ShopItem::Package::itemId);
  return coins == rewards.end() ? 0 : coins->count;
}

void CoinCounter(Object& root, PurchasePopup& handler) {
  const Node bar = play_parts::CornerCoins(Node(root, handler));
  handler.textCoin = bar;
  handler.coinImgTrans = bar["icon"];
}

// Without an icon the result is an empty group of the same name and place, so callers get a node
// either way.
Node Picture(const Node& parent, std::string_view id, Vec2 at, float extent) {
  parent.Icon("glow", "glow", at, extent * 1.15f).Tinted(kWhite.WithAlpha(0.85f));
  if (Entry(id).icon.empty()) return parent.Group("picture", at);
  return parent.Image("picture", Entry(id).icon, at).Fit({extent, extent * 0.84f});
}

Node Coins(const Node& parent, std::string_view id, Vec2 at, float size) {
  return parent.Amount("amount", "icon_coin", Literal(text::Thousands(CoinsOf(id))), at, kNumber.Sized(size));
}

void Items(const Node& parent, std::string_view id, Vec2 at, Vec2 size) {
  const std::vector<ShopItem::Package> items = ItemsOf(id);
  if (items.empty()) return;
  const Node well = parent.Group("items", at);
  well.Well("well", {}, size);

  const int count = static_cast<int>(items.size());
  // Two rows need a well higher than 3 and at least three items. The columns round up: five items
  // in two rows make three columns.
  const int rows = size.y > 3 && count > 2 ? 2 : 1;
  const int columns = (count + rows - 1) / rows;
  const Vec2 cell = (size - 0.4f) / Vec2(columns, rows);
  // Where there is one row, the count stands below its icon.
  const bool isStacked = rows == 1;
  const float extent = std::min({isStacked ? cell.y * 0.66f : cell.y * 0.92f, cell.x, 2.2f});
  for (int i = 0; i < count; ++i) {
    const std::string& item = items[i].itemId;
    // Half the grid is taken off to centre it on the well, and y is negated to put the first row
    // on top. With three columns and two rows, item 4 is in column 1 of row 1, so it stands at x
    // 0, half a cell below the middle.
    const Vec2 place =
        (Vec2(i % columns, i / columns) - Vec2(columns - 1, rows - 1) / 2.0f) * Vec2(cell.x, -cell.y);
    const Node slot = well.Group(item, place);
    slot.Icon("icon", item == "ticket" ? "icon_ticket" : "icon_item_" + item,
              isStacked ? Vec2(0, 0.42f) : Vec2(-0.65f, 0), extent);
    slot.Text("count", Literal(fmt::format("x{}", items[i].count)),
              isStacked ? Vec2(0, -extent / 2 - 0.02f) : Vec2(0.8f, 0), kNumber.Sized(0.8f));
  }
}

Node BonusBadge(const Node& parent, std::string_view id, Vec2 at) {
  const Node badge = parent.Group("badge", at).Turned(10);
  const int percent = BonusPercent(Entry(id));
  // The bare group is still returned, so a caller that collects badges gets one for each entry.
  if (percent <= 0) return badge;
  const TextStyle style = kHud.Outlined(OutlineOf(Hue::CORAL));
  badge.Icon("rosette", "sale_tag", {}, 3.3f);
  badge.Text("percent", Literal(fmt::format("+{}%", percent)), {0, 0.26f}, style.Sized(0.86f), 2.3f);
  badge.Text("what", Key("offer_bonus"), {0, -0.48f}, style.Sized(0.5f), 1.9f);
  return badge;
}

Node PricePill(const Node& parent, Vec2 at, float width) {
  const Node pill = parent.Group("price", at);
  // The plate is made 2.33 high and scaled down to kPillHeight. Dividing the width by the same
  // scale cancels out: 6.4 becomes about 7.85 and is drawn 6.4 wide again.
  const float scale = kPillHeight / 2.33f;
  pill.Plate("bg", "btn_green_m", {}, {width / scale, 2.33f}).Scaled(scale);
  pill.Text("label", {}, {0, 0.11f}, kHud.Sized(0.92f).Outlined(OutlineOf(Hue::GREEN)), width - 1);
  return pill;
}

Node OwnedMark(const Node& parent, const Caption& caption, Vec2 at, float width, Rect cover) {
  const Node mark = parent.Group("owned", at).AtDepth(-0.5f);
  mark.Plate("bg", "row_green", {}, {width, 2.4f});
  mark.Icon("icon", "icon_check_green", {1 - width / 2, 0.1f}, 1.2f);
  mark.Text("label", caption, {0.55f, 0.1f}, kHeading.Sized(0.8f), width - 2.3f);
  // `cover` is in the parent's coordinates but the collider's centre is in the mark's, hence the
  // subtraction. A cover centred on 0 with the mark at y -2.2 gives a centre at y 2.2.
  mark.Add<BoxCollider>(cover.Size()).center = {cover.Center() - at, -1};
  return mark.Hidden();
}

Node TimeLeft(const Node& parent, Vec2 at) {
  const Node group = parent.Group("timeLeft", at);
  group.Plate("bg", "row_blue", {}, {10, 1.7f});
  group.Icon("icon", "icon_clock", {-4.7f, 0.1f}, 2);
  group.Text("caption", Key("offer_ends_in"), {-1.6f, 0.1f}, kBody.Sized(0.75f), 3.8f);
  return group.Text("time", Literal("00:00:00"), {0.6f, 0.1f}, kBody.Sized(0.95f)).AlignedLeft();
}

Node SaleTag(const Node& parent, const char* saleType, const char* titleKey, Vec2 at) {
  constexpr float kLineWidth = 3.4f;
  const Node tag = parent.Plate("saleTag", "tag", at, {4, 1.15f});
  // Title and time start on the same spot, and the clip hides whatever the animation moves out of
  // the window.
  const Node ticker = tag.Clipped("ticker", {}, {3.6f, 0.85f});
  const TextStyle style = kLight.Sized(0.66f);
  const Node title = ticker.Text("saleTitle", Key(titleKey), {}, style, kLineWidth);
  const Node time = ticker.Text("saleTime", Literal("00:00:00"), {}, style, kLineWidth);
  auto& countdown = tag.Add<SaleTextAnimation>();
  countdown.saleType = saleType;
  countdown.saleText = title;
  countdown.saleTextTrans = title;
  countdown.timeText = time;
  countdown.timeTextTrans = time;
  return tag;
}

}  // namespace offer_parts
