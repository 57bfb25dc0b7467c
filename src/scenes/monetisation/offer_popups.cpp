/*
 * Builds the special, first, weekend and ads-free offers. Each builder adds its handler, opens a
 * dialog through OfferDialog, fills it with parts from offer_parts and stores in the handler the
 * labels and nodes that change at run time. Price labels are left empty here for the handler to
 * write. Showcase is the large view of one entry, shared by the special and first offers, and
 * WeekendTile is the narrow one that stands three in a row.
 */
#include "engine/input/box_collider.h"
#include "engine/text/label.h"
#include "monetisation/offers/ads_free_popup_handler.h"
#include "monetisation/offers/first_offer_popup_handler.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"
#include "scenes/monetisation/monetisation_screens.h"
#include "scenes/monetisation/offer_parts.h"

using namespace kit;
using namespace offer_parts;

namespace {

constexpr Vec2 kOfferPanel{24, 15.5f};
// Centre of the picture, and also where the special and first offers place a start for their
// coins.
constexpr Vec2 kPictureAt{-5.4f, 0.7f};
constexpr float kTextColumn = 5.3f;
constexpr Vec2 kTimeAt{-5.1f, -5.4f};

Node OfferDialog(Object& root, PurchasePopup& handler, const char* titleKey, Vec2 size) {
  const Node panel = Dialog(root, handler, Key(titleKey), size, "OnClickClose");
  panel["close"].Silent();
  return panel;
}

// One entry, shown large. Returns its buy button, whose label is for the price.
Node Showcase(const Node& page, std::string_view id, std::string buttonName) {
  page.Rays("rays", kPictureAt, 11).Tinted(Color::Hex(0xffc94d));
  Picture(page, id, kPictureAt, 8.4f);
  BonusBadge(page, id, kPictureAt + Vec2(-3.5f, 3.2f));

  // More than one reward moves the texts up to make room for the well, which reaches from y -3.55
  // to -0.65. The coins then stand at 0.8, as their usual -1.4 would be inside it.
  const bool hasItems = Entry(id).rewards.size() > 1;
  page.Text("name", offer_parts::NameOf(id), {kTextColumn, hasItems ? 4.5f : 3.7f}, kHeading.Sized(1.35f),
            10.4f);
  page.Paragraph("pitch", Key(fmt::format("shop_{}_pitch", id)), {kTextColumn, hasItems ? 2.8f : 1.6f},
                 {10, 2}, kBody.Sized(0.75f).Colored(kSoftInk));
  Coins(page, id, {kTextColumn, hasItems ? 0.8f : -1.4f}, hasItems ? 1.6f : 2);
  Items(page, id, {kTextColumn, -2.1f}, {9.4f, 2.9f});
  return Priced(page.Button(std::move(buttonName), Hue::GREEN, {}, {kTextColumn, -5.3f}, 8.6f))
      .OnClick("OnClickBuy")
      .Silent();
}

// Returns the tile, which is the entry's buy button.
Node WeekendTile(const Node& panel, std::string_view id, float x, Ref<Label>& price) {
  constexpr Vec2 kSize{7.8f, 11};
  const Node tile = panel.BareButton(std::string(id), {x, 0.55f}, kSize).OnClick("OnClickBuy").Silent();
  // The pack is told apart by its id and not by its contents, so this layout belongs to kPack
  // alone. Items still decides for itself whether a well is drawn.
  const bool hasItems = id == WeekendSalePopupHandler::kPack;
  tile.Plate("plate", hasItems ? "row_blue" : "row_gold", {}, kSize);
  Picture(tile, id, {0, hasItems ? 1.95f : 1.1f}, hasItems ? 4.6f : 5.8f);
  tile.Text("name", offer_parts::NameOf(id), {0, 4.45f}, kHeading.Sized(0.85f), 6.8f);
  Coins(tile, id, {0, hasItems ? -0.3f : -2.1f}, hasItems ? 1 : 1.3f);
  Items(tile, id, {0, -2.05f}, {6.4f, 2.2f});
  price = PricePill(tile, {0, -4.15f}, 6.4f);
  return tile;
}

}  // namespace

void BuildSpecialOfferPopup(Object& root) {
  auto& handler = root.Add<SpecialOfferPopupHandler>();
  const Node panel = OfferDialog(root, handler, "offer_special_title", kOfferPanel);
  // Page and price are added in the same pass, so index i means the same offer in offerNames,
  // priceTexts and popupObjs. The pages lie on top of each other and none is hidden here.
  for (const std::string_view id : SpecialOfferPopupHandler::offerNames) {
    const Node page = panel.Group(fmt::format("page_{}", id));
    handler.priceTexts.push_back(Showcase(page, id, std::string(id)));
    handler.popupObjs.push_back(page);
  }
  handler.leftSaleTimeText = TimeLeft(panel, kTimeAt);
  handler.coinStarts.push_back(panel.Group("coinStart", kPictureAt));
  CoinCounter(root, handler);
}

void BuildFirstOfferPopup(Object& root) {
  auto& handler = root.Add<FirstOfferPopupHandler>();
  const Node panel = OfferDialog(root, handler, "offer_first_title", kOfferPanel);
  handler.priceText = Showcase(panel, "firstoffer", "buy");
  handler.leftSaleTimeText = TimeLeft(panel, kTimeAt);
  handler.coinStart1 = panel.Group("coinStart1", kPictureAt);
  // The same spot as the coin amount in a Showcase with items, so the two starts are the picture
  // and the amount. If that layout moves, this has to follow.
  handler.coinStart2 = panel.Group("coinStart2", {kTextColumn, 0.8f});
  SaleTag(panel, "first", "main_offer_first", kPictureAt + Vec2(3.2f, 4.3f));
  CoinCounter(root, handler);
}

void BuildWeekendSalePopup(Object& root) {
  using Handler = WeekendSalePopupHandler;
  // Tiles are 7.8 wide, so a step of 8.2 leaves gaps of 0.4 and the three reach from -12.1 to 12.1
  // in a panel 27 wide.
  constexpr float kStep = 8.2f;
  auto& handler = root.Add<Handler>();
  const Node panel = OfferDialog(root, handler, "offer_weekend_title", {27, 16.2f});

  // Adds one badge and one mark per deal, which keeps badgeObjs and purchasedObjs in step with
  // kDeals. A deal without a bonus still adds its empty badge. The pack below gets neither.
  const auto addDeal = [&](std::string_view id, float x, Ref<Label>& price) {
    const Node tile = WeekendTile(panel, id, x, price);
    handler.badgeObjs.push_back(BonusBadge(tile, id, {-2.5f, 2.5f}).Scaled(0.82f));
    // The handler looks for the button's collider on the mark's parent.
    const Node mark = OwnedMark(tile, Key("offer_bought"), {0, -4.1f}, 6.6f, {});
    // Keeping the local values means that the mark's offset of {0, -4.1f} now counts from the
    // tile.
    mark.GetObject().SetParent(&tile.GetObject(), Keep::LOCAL);
    handler.purchasedObjs.push_back(mark);
  };
  addDeal(Handler::kDeals[0], -kStep, handler.weekenddeal1Price);
  addDeal(Handler::kDeals[1], 0, handler.weekenddeal2Price);
  WeekendTile(panel, Handler::kPack, kStep, handler.weekendpackPrice);
  handler.leftTimeText = TimeLeft(panel, {0.3f, -6.15f});
  // In the corner that the title leaves free, above the first deal.
  SaleTag(panel, "weekend", "main_offer_weekend", {-10.4f, 6.85f});
  CoinCounter(root, handler);
}

void BuildAdsFreePopup(Object& root) {
  auto& handler = root.Add<AdsFreePopupHandler>();
  const Node panel = OfferDialog(root, handler, "shop_adsfree", {17.6f, 15.4f});
  panel.Rays("rays", {0, 2.6f}, 7).Tinted(Color::Hex(0xffc94d));
  panel.Icon("icon", "icon_no_ads", {0, 2.6f}, 4.2f);
  panel.Text("heading", Key("adsfree_heading"), {0, -0.8f}, kHeading, 14);
  panel.Paragraph("text", Key("adsfree_text"), {0, -2.5f}, {14, 2}, kBody.Sized(0.75f).Colored(kSoftInk));
  const Vec2 buttonAt{0, -5.2f};
  handler.priceText = Priced(panel.Button("buy", Hue::GREEN, {}, buttonAt, 8)).OnClick("OnClickBuy").Silent();
  // The cover is 9 by 3 around the button, a little wider than its 8, so taps on the button's edge
  // are swallowed too once the mark shows.
  handler.ownedMark = OwnedMark(panel, Key("adsfree_done"), buttonAt, 8.2f, Rect::Around(buttonAt, {9, 3}));
  panel.Image("wobba", "wobba_cheer", {-12.2f, -4});
}
