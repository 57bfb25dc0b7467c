/*
 * Builds the house ad, the house banner and the purchase sheet under a given root. Each builder
 * first adds the component that runs the face, then makes the nodes and hands that component the
 * ones it must change later, directly or inside a callback. Buttons name their message as a
 * string, so these strings and the component have to agree. The ad and the banner draw on
 * kPromotedGames, while the sheet is filled per product through showProduct.
 */
#include "core/localization/localization_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "engine/text/label.h"
#include "scenes/monetisation/monetisation_screens.h"
#include "scenes/monetisation/offer_parts.h"
#include "scenes/monetisation/promoted_games.h"
#include "scenes/platform/face_kit.h"
#include "services/advertising/ad_face.h"
#include "services/advertising/banner_view.h"
#include "services/purchases/purchase_sheet.h"
#include "ui/widgets/progress_bar.h"

using namespace kit;

namespace {

Node Creative(const Node& screen, const PromotedGame& game) {
  const Node creative = screen.Group(game.id);
  creative.Group("backdrop").Add<engine::Veil>(game.backdrop);
  creative.Icon("glow", "glow", {0, 1.5f}, 38).Tinted(kWhite.WithAlpha(0.3f));
  const Node picture = creative.Plate("frame", "rounded", {0, 1.4f}, {22.1f, 12.55f});
  picture.Icon("picture", game.sprite, {}, 21.4f);
  // Two yoyo loops are one way out and one way back: the frame grows to 1.04 in 2.5 seconds and is
  // back at its first size after 5. The picture is the frame's child, so it grows along.
  tween::Scale(picture.GetObject().GetTransform(), 1.04f, 2.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(2, Loop::YOYO);
  creative.Icon("icon", fmt::format("{}_icon", game.sprite), {-9.3f, -7.2f}, 3.4f);
  creative.Text("title", Literal(game.title), {-7.1f, -6.6f}, kTitle.Sized(1.15f), 11.4f).AlignedLeft();
  creative.Text("tagline", Key(game.taglineKey), {-7.1f, -7.95f}, kLight.Sized(0.72f), 11.4f).AlignedLeft();
  return creative.Hidden();
}

// Both states of the clip share the spot {0, 8.9f} and start hidden. They would overlap if the
// face showed them together.
void AddClipStatus(const Node& top, AdFace& face) {
  const Node running = top.Group("running", {0, 8.9f});
  running.Text("caption", Key("ad_reward_in"), {-3.4f, 0}, kHud, 7).AlignedRight();
  const Ref<ProgressBar> bar = running.Progress("bar", {1.6f, 0}, 9, Hue::GOLD, false);
  // The bar is captured by value because the local is gone by the time the face reports progress.
  face.showProgress = [bar](float share) { bar->SetFraction(share); };
  face.secondsLeft = running.Text("seconds", {}, {7, 0}, kHud.Sized(1));
  face.clipRunning = running.Hidden();
  face.clipEnded =
      top.Amount("earned", "icon_check_green", Key("ad_reward_earned"), {0, 8.9f}, kHud.Sized(0.9f)).Hidden();
}

}  // namespace

void BuildHouseAd(Object& root) {
  auto& face = root.Add<AdFace>();
  const Node screen(root, face);
  // Filled in the table's order, so an index into face.creatives is also the game's index in
  // kPromotedGames.
  for (const PromotedGame& game : kPromotedGames) face.creatives.push_back(Creative(screen, game));

  FacePill(screen, "install", Hue::GREEN, Key("ad_action"), {7.7f, -7.2f}, "OnClickAd", 6.8f);
  face.clickAnswer =
      screen.SpeechBubble("answer", Key("ad_coming_soon"), {6.6f, -3.4f}, {9.5f, 2.6f}, 1).Hidden();

  const Node corner = screen.Pinned(Edge::TOP_LEFT);
  corner.Plate("tag", "hud_pill", {-15.2f, 8.9f}, {3.6f, 1.2f});
  corner.Text("tagText", Key("ad_tag"), {-15.2f, 8.9f}, kLight.Sized(0.65f), 2.9f);
  AddClipStatus(screen.Pinned(Edge::TOP), face);
  const Node close =
      AsFaceButton(screen.Pinned(Edge::TOP_RIGHT).Group("close", {16.4f, 8.8f}), Vec2(2.3f), "Close");
  close.Icon("bg", "btn_round_coral", {}, 1.9f);
  close.Icon("icon", "icon_close", {0, 0.05f}, 1.1f);
}

void BuildHouseBanner(Object& root) {
  auto& view = root.Add<BannerView>();
  // The array's operator[] checks no range, so kCreative has to stay below the table's size of 3.
  const PromotedGame& game = kPromotedGames[BannerView::kCreative];
  const Node content = Node(root).Group("content");
  // Set before the plate is made, which takes its size from here.
  view.size = {14, 2};
  view.content = content;
  content.Plate("bg", "rounded", {}, view.size).Tinted(game.backdrop);
  content.Icon("icon", fmt::format("{}_icon", game.sprite), {-5.9f, 0}, 1.7f);
  content.Text("title", Literal(game.title), {-4.7f, 0.4f}, kTitle.Sized(0.8f), 11).AlignedLeft();
  content.Text("tagline", Key(game.taglineKey), {-4.7f, -0.5f}, kLight.Sized(0.6f), 11).AlignedLeft();
}

void BuildPurchaseSheet(Object& root) {
  using Choice = PurchaseSheet::Choice;
  auto& sheet = root.Add<PurchaseSheet>();
  const Node screen(root, sheet);
  screen.Group("veil").Add<engine::Veil>(kVeil);
  screen.Plate("paper", "rounded", {}, {21, 14}).Tinted(Color::Hex(0xf7fafd));
  screen.Plate("noticePlate", "row_gold", {0, 5.3f}, {19.4f, 2});
  screen.Text("notice", Key("sheet_notice"), {0, 5.4f}, kBody.Sized(0.95f).Colored(kBrown), 18);

  const Ref<Sprite> picture = screen.Image("picture", "app_icon", {-6.2f, 1.4f});
  const Ref<Label> name = screen.Text("name", {}, {-2.8f, 2.7f}, kHeading.Sized(1.2f), 12).AlignedLeft();
  const Ref<Label> price = screen.Text("price", {}, {-2.8f, 1.15f}, kBody.Sized(1.2f), 12).AlignedLeft();
  screen.Text("seller", Key("sheet_seller"), {-2.8f, -0.1f}, kSmall.Sized(0.7f), 12).AlignedLeft();
  sheet.showProduct = [=](const Product& product) {
    const std::string& id = product.definition.id;
    const std::string& icon = offer_parts::Entry(id).icon;
    // A product that the catalogue lacks has an empty icon, and the picture then keeps the sprite
    // it has, "app_icon" at first. The fit follows in both cases, as a new sprite may have other
    // proportions.
    if (!icon.empty()) picture->SetSprite(icon);
    picture->FitInto({5.2f, 4.6f});
    // Coin packs share one pattern that takes the amount: "10000coins" uses "shop_coins", whereas
    // "adsfree" has the key "shop_adsfree" to itself.
    name->SetText(id.ends_with("coins") ? Localized("shop_coins", text::Thousands(offer_parts::CoinsOf(id)))
                                        : Localized("shop_" + id));
    price->SetText(product.localizedPrice);
  };

  // The four ways out of the sheet send the same message, "OnChoose", and differ only in the
  // Choice they carry.
  const auto choice = [&](const char* objectName, Vec2 at, Vec2 size, Choice chosen) {
    return AsFaceButton(screen.Group(objectName, at), size, "OnChoose", chosen);
  };
  FacePill(screen, "cancel", Hue::BLUE, Key("sheet_cancel"), {-4.6f, -2.9f}, "OnChoose", 8.4f,
           Choice::CANCEL);
  FacePill(screen, "buy", Hue::GREEN, Key("sheet_buy"), {4.6f, -2.9f}, "OnChoose", 8.4f, Choice::BUY);
  const TextStyle link = kSmall.Sized(0.66f).Colored(kBlue);
  choice("decline", {-4.6f, -5.5f}, {8.4f, 1.3f}, Choice::DECLINE)
      .Text("label", Key("sheet_decline"), {}, link, 8.4f);
  choice("defer", {4.6f, -5.5f}, {8.4f, 1.3f}, Choice::ASK_FOR_APPROVAL)
      .Text("label", Key("sheet_defer"), {}, link, 8.4f);
}
