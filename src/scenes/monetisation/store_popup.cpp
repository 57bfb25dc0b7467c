/*
 * Builds the store: a horizontal list with bundles, single offers, a "more" tile and a video tile,
 * between two arrows. Every tile comes from Tile, is filled by its Add function and is then handed
 * to the StorePopupHandler, which gets tiles and price labels in parallel lists. Bundles and
 * offers are all built at the same x and handed over unspread. The sizes here are tied to the
 * handler's position constants, so the two have to change together.
 */
#include "core/localization/localization_text.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "monetisation/offers/store_popup_handler.h"
#include "scenes/monetisation/monetisation_screens.h"
#include "scenes/monetisation/offer_parts.h"
#include "ui/scroll/ui_scrollable_area.h"
#include "ui/scroll/ui_scrollbar.h"

using namespace kit;
using namespace offer_parts;

namespace {

using Store = StorePopupHandler;

// The id names the catalogue entry, the tile and the text keys alike. Leaving out the tag gives a
// null pointer, which AddBundle tests for.
struct Bundle {
  const char* id = nullptr;
  // The key of the tag across its top, if it has one.
  const char* tag = nullptr;
};
constexpr std::array<Bundle, 5> kBundles = {{{"starterbundle", "store_tag_once"},
                                             {"beginnersluck", "store_tag_popular"},
                                             {"reefbundle"},
                                             {"captainsbundle"},
                                             {"vellmorabundle", "store_tag_biggest"}}};
// An odd number, so that the video finds its place below the last.
constexpr std::array kOffers = {"adsfree", "10000coins", "27500coins", "60000coins", "170000coins"};

constexpr Vec2 kWindow{30, 16};
constexpr Vec2 kOfferSize{6.1f, 7.1f};
// Offers stand in two rows, and a bundle is as high as both. Adding the distance between the rows
// to one offer's height makes its edges line up with the top of the upper row and the bottom of
// the lower one.
constexpr Vec2 kBundleSize{7.6f, kOfferSize.y + Store::ITEM_TOP_Y - Store::ITEM_BOTTOM_Y};
constexpr Vec2 kOfferPill{0, -2.2f};
constexpr float kOfferPillWidth = 5.2f;

Node Tile(const Node& row, std::string name, std::string_view plate, Vec2 at, Vec2 size) {
  const Node tile = row.BareButton(std::move(name), at, size);
  tile.Plate("plate", plate, {}, size);
  return tile;
}

void AddBundle(const Node& row, Store& handler, const Bundle& bundle) {
  // Halfway between the two rows, which the height of kBundleSize counts on.
  const Vec2 at{0, (Store::ITEM_TOP_Y + Store::ITEM_BOTTOM_Y) / 2};
  const Node tile = Tile(row, bundle.id, "row_gold", at, kBundleSize).OnClick("OnClickBuy").Silent();
  Picture(tile, bundle.id, {0, 2.55f}, 6.2f);
  tile.Text("name", offer_parts::NameOf(bundle.id), {0, 5.85f}, kHeading.Sized(0.9f).Colored(kBrown), 6.7f);
  Coins(tile, bundle.id, {0, -0.55f}, 1.2f);
  Items(tile, bundle.id, {0, -3.1f}, {6.6f, 3.3f});
  // Tile and price label are added together, so the same index in both lists means the same
  // bundle. This comes before the return for untagged bundles, which would otherwise be left out.
  handler.bundleItems.push_back(tile);
  handler.bundleItemsCost.push_back(PricePill(tile, {0, -5.86f}, 6.4f));
  if (!bundle.tag) return;
  tile.Plate("tag", "tag", {0, 7.15f}, {5, 1});
  tile.Text("tagText", Key(bundle.tag), {0, 7.18f}, kLight.Sized(0.6f), 4.2f);
}

void AddOffer(const Node& row, Store& handler, std::string_view id) {
  const Node tile = Tile(row, std::string(id), "row", {}, kOfferSize).OnClick("OnClickBuy").Silent();
  // Decided by the catalogue and not by the id: an entry that gives coins shows the amount, and
  // one that gives none shows its name in the same place.
  const bool isCoins = CoinsOf(id) > 0;
  Picture(tile, id, {0, isCoins ? 1.55f : 1.5f}, isCoins ? 4.0f : 3.6f);
  if (isCoins) {
    Coins(tile, id, {0, -0.62f}, 1);
  } else {
    tile.Text("name", offer_parts::NameOf(id), {0, -0.62f}, kHeading.Sized(0.85f).Colored(kBrown), 5.2f);
  }
  handler.items.push_back(tile);
  handler.itemsCost.push_back(PricePill(tile, kOfferPill, kOfferPillWidth));
  if (id != "adsfree") return;
  // The mark is 0.2 wider than the pill it hides, while its cover is the whole tile, so that no
  // tap reaches the buy button beneath.
  handler.adsFreeOwnedMark =
      OwnedMark(tile, Key("store_owned"), kOfferPill, kOfferPillWidth + 0.2f, Rect::Around({}, kOfferSize));
}

void AddMoreOffers(const Node& row, Store& handler) {
  // Unlike the bundles and offers, this tile gets its final place here: in the lower row, past the
  // width of one bundle, a space and one item.
  const Vec2 at{Store::START_POS + Store::BUNDLE_SIZE + Store::SPACE_SIZE + Store::ITEM_SIZE,
                Store::ITEM_BOTTOM_Y};
  const Node tile = Tile(row, "more", "row_blue", at, kOfferSize).OnClick("OnClickMoreOffers");
  tile.Icon("wobba", "wobba_point", {0, 1.1f}, 4.6f);
  const Node pill = PricePill(tile, kOfferPill, kOfferPillWidth);
  // The pill comes green and with an empty label meant for a price. Here it is recoloured, and a
  // separate caption is laid where the price would be.
  pill["bg"].Get<Sprite>().SetSprite("btn_blue_m");
  pill.Text("caption", Key("store_more"), {0, 0.11f}, kTitle.Sized(0.72f).Outlined(OutlineOf(Hue::BLUE)),
            4.3f);
  handler.moreOffersBtn = tile;
}

void AddVideo(const Node& row, Store& handler) {
  const Node tile = Tile(row, "video", "row_blue", {}, kOfferSize).OnClick("OnClickVideo").Silent();
  tile.Icon("icon", "icon_video", {0, 1.55f}, 3.1f);
  // The amount comes from the handler's constant, as the video has no catalogue entry here.
  tile.Amount("amount", "icon_coin", Literal(text::Thousands(Store::kVideoCoins)), {0, -0.62f},
              kNumber.Sized(1));
  const Node pill = PricePill(tile, kOfferPill, kOfferPillWidth);
  // Both captions lie on the same spot and neither is hidden here, so the handler has to show one
  // at a time: index 0 while the reward is on offer, index 1 once it is spent.
  const auto caption = [&](const char* name, const char* key, Hue hue) {
    return pill.Text(name, Key(key), {0, 0.11f}, kTitle.Sized(0.72f).Outlined(OutlineOf(hue)), 4.3f);
  };
  handler.videobtnImage = pill["bg"];
  handler.videoText[0] = caption("offered", "store_reward_b", Hue::GREEN);
  handler.videoText[1] = caption("spent", "store_noreward_b", Hue::GREY);
  handler.freeCoinBtn = tile;
}

// It is silent because it is still there while it cannot be seen.
Node Arrow(const Node& panel, std::string name, std::string_view icon, float x) {
  const Node arrow = panel.TapArea(std::move(name), {x, -0.9f}, {2.4f, 4});
  arrow.Icon("icon", icon, {}, 2.2f);
  return arrow;
}

}  // namespace

void BuildStorePopup(Object& root) {
  auto& handler = root.Add<Store>();
  const Node panel = PopupFrame(root, handler, Entrance::POP);
  panel.Image("sea", "bg_wreck");
  panel.Plate("shelf", "rounded", {0, -1.3f}, {kWindow.x + 0.1f, 16.6f}).Tinted(kVeil.WithAlpha(0.45f));

  const Node list = panel.ScrollList("list", {0, -0.5f}, kWindow, Axis::HORIZONTAL);
  // Has to come before the scrollbar is taken away, which goes through this field. The exchange
  // clears the area's pointer as well as hiding the object, so the area no longer refers to a bar
  // that is switched off.
  handler.scrollableArea = list;
  // The arrows stand in for a scrollbar.
  std::exchange(handler.scrollableArea->scrollBar, nullptr)->GetObject().SetActive(false);
  const Node row = list.Group("row", {kWindow.x / 2, 0});
  for (const Bundle& bundle : kBundles) AddBundle(row, handler, bundle);
  for (const char* id : kOffers) AddOffer(row, handler, id);
  AddMoreOffers(row, handler);
  AddVideo(row, handler);

  // Index 0 goes back and index 1 forward. At 16.4 both stand outside the window, whose half width
  // is 15.
  handler.arrows[0] = Arrow(panel, "previous", "icon_left", -16.4f).OnClick("OnClickPrevious");
  handler.arrows[1] = Arrow(panel, "next", "icon_right", 16.4f).OnClick("OnClickNext");
  panel.Ribbon("title", Key("store_title"), {0, 8.45f}, 12).Scaled(0.9f);
  panel.Text("note", Key("store_note"), {0, -8.85f}, kHud.Sized(0.68f), 26);
  panel.Pinned(Edge::TOP_RIGHT).CloseButton({16.4f, 8.8f}, "OnClickClose").Silent();
  CoinCounter(root, handler);
}
