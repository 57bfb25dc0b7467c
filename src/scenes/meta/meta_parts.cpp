/*
 * Builds the pieces that several screens share: dialogs, counters, round buttons, sale offers,
 * gift buttons and lists. A helper adds its nodes below the parent it is given and either returns
 * the new node or stores it in the handler. The sale buttons are made in steps: SaleButton lays
 * out the button with an empty ticker, TickerLine adds lines to it, and AddCountdown attaches the
 * component that drives them.
 */
#include "scenes/meta/meta_parts.h"

#include "engine/effects/animator.h"
#include "engine/render/clip_rect.h"
#include "engine/text/label.h"
#include "meta/lobby_scene_handler.h"
#include "monetisation/offers/sale_countdown.h"

namespace meta_parts {

using namespace kit;

namespace {

constexpr float kMenuButtonSize = 2.7f;

// A gold button over a tag whose lines slide in and out.
Node SaleButton(const Node& parent, const char* name, std::string_view icon, Vec2 at,
                std::string_view message) {
  const Node button = parent.RoundButton(name, Hue::GOLD, icon, at, 3).OnClick(message).Silent();
  button["icon"].Fit({2.7f, 2.4f});
  AddBackdrop(button);
  const Node tag = button.Plate("tag", "tag", {0, -1.45f}, {3.5f, 1});
  // The window is smaller than the 3.5 by 1 tag, so a line sliding out is cut off before it
  // reaches the tag's rim. TickerLine finds it by this name.
  tag.Clipped("ticker", {}, {3.2f, 0.8f});
  return button;
}

// Works only on a button from SaleButton, which has the "ticker". Lines start at the same place,
// one over the other.
Node TickerLine(const Node& button, const char* name, const Caption& caption) {
  return button["ticker"].Text(name, caption, {}, kLight.Sized(0.6f), 2.8f);
}

SaleButtonAnimation& AddCountdown(const Node& button, const char* saleType) {
  auto& countdown = button.Add<SaleButtonAnimation>();
  const Node time = TickerLine(button, "time", {});
  // One node serves twice, as the text to write and as the transform to slide.
  countdown.timeText = time;
  countdown.saleTextTrans = time;
  countdown.saleType = saleType;
  return countdown;
}

}  // namespace

Node QuietDialog(Object& root, Component& handler, const char* titleKey, Vec2 size,
                 std::string_view closeMessage) {
  const Node panel = Dialog(root, handler, Key(titleKey), size, closeMessage);
  // Without a close message the cross is not looked up at all.
  if (!closeMessage.empty()) panel["close"].Silent();
  return panel;
}

void AddCounters(const Node& screen, LobbySceneHandler& handler) {
  handler.textCoin = CornerCoins(screen, "OnClickStore");
  handler.textTotalStar =
      screen.Pinned(Edge::TOP_LEFT).Counter("stars", "icon_star", {-8.4f, kTopBarY}, 4.2f);
}

Node MenuButton(const Node& parent, const char* name, Hue hue, std::string_view icon, const char* captionKey,
                Vec2 at, std::string_view message) {
  const Node button = parent.RoundButton(name, hue, icon, at, kMenuButtonSize).OnClick(message).Silent();
  button["icon"].Fit(Vec2(1.85f));
  button.Text("label", Key(captionKey), {0, -1.5f}, kTitle.Sized(0.68f), 3.4f);
  return button;
}

void AddBackdrop(const Node& button) {
  button.Icon("shade", "glow", {0, -0.2f}, 6).Tinted(kInk).AtDepth(0.1f);
  // The disc is 0.2 wider than the button's own "bg" sprite, so 0.1 of rim shows on each side at
  // any button size. The depths put the shade behind the rim and both behind the button.
  button.Icon("rim", "disc", {0, 0.04f}, button["bg"].Get<Sprite>().LocalBounds().Width() + 0.2f)
      .AtDepth(0.05f);
}

Node AttentionBadge(const Node& parent, Vec2 at) { return parent.Badge("badge", Literal("!"), at).Hidden(); }

Node SpecialOfferButton(const Node& parent, Vec2 at) {
  const Node button = SaleButton(parent, "specialOffer", "bundle_2", at, "OnClickSpecialOfferSale");
  button.Text("label", Key("main_offer_special"), {0, 1.6f}, kTitle.Sized(0.68f), 3.5f);
  AddCountdown(button, "special");
  return button.Hidden();
}

Node WeekendSaleButton(const Node& parent, Vec2 at) {
  const Node button = SaleButton(parent, "weekendSale", "bundle_3", at, "OnClickWeekendSale");
  // An assignment evaluates its right side first, so the label line is added before the time line.
  AddCountdown(button, "weekend").weekendTextTrans = TickerLine(button, "label", Key("main_offer_weekend"));
  return button.Hidden();
}

void AddOfferButtons(const Node& parent, LobbySceneHandler& handler, Vec2 at) {
  constexpr Vec2 kFirst = LobbySceneHandler::kFirstOfferPlace;
  // The shift lets the buttons keep the handler's own coordinates: one built at kFirst appears at
  // `at`. With `at` = {15.5, -2.1} the first offer, 4.4 lower, appears at {15.5, -6.5}. The other
  // two start on the same place.
  const Node offers = parent.Group("offers", at - kFirst);
  const Node first =
      SaleButton(offers, "firstOffer", "bundle_1", kFirst - Vec2(0, 4.4f), "OnClickFirstOfferSale");
  TickerLine(first, "label", Key("main_offer_first"));
  handler.btnFirstOfferSale = first.Hidden();
  handler.btnSpecialOfferSale = SpecialOfferButton(offers, kFirst);
  handler.btnWeekendSale = WeekendSaleButton(offers, kFirst);
}

Node ClaimButton(const Node& parent, Vec2 at) {
  return parent.Button("claim", Hue::GREEN, Key("gift_claim"), at).OnClick("OnClickClaim").Silent();
}

Node DoubleButton(const Node& parent, Vec2 at) {
  const Node button = parent.Button("video", Hue::GOLD, Key("gift_double"), at).WithIcon("icon_video");
  return button.OnClick("OnClickVideo").Silent();
}

Node RowList(const Node& parent, const char* name, Vec2 at, Vec2 size, float firstRow) {
  const Node list = parent.ScrollList(name, at, size);
  auto& window = list.Get<engine::ClipRect>();
  // The origin goes down to -firstRow and the area up by the same amount, so the visible window
  // stays put while the rows start lower. Change both together, or the window itself moves.
  window.GetTransform().SetLocalY(-firstRow);
  window.area = Rect::Around(window.area.Center() + Vec2(0, firstRow), size);
  return list;
}

Node Bobbing(const Node& node, float height, float seconds) {
  Transform& transform = node.GetObject().GetTransform();
  // The resting height is read here, once, so the node must be in its place before this call. With
  // height 0.45 and 1 second, it is 0.45 higher at 0.5 s and back at 1 s, so the repeat has no
  // jump. `seconds` must not be zero.
  const auto pose = [&transform, rest = transform.LocalPosition().y, height, seconds](float time) {
    transform.SetLocalY(rest + engine::Sample(time / seconds, {{0, 0}, {0.5f, height}, {1, 0}}));
  };
  node.Add<engine::Animator>().AddDefaultClip({"bob", seconds, pose, true});
  return node;
}

}  // namespace meta_parts
