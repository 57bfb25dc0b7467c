/*
 * Runs the store in two layouts made from the same buttons: a short one with two bundles and three
 * items, and a full one that scrolls and adds the free coin button. UpdateItem works out
 * visibility, positions, scroll length and arrows from isMoreState and Prefs, so it runs again on
 * entering, on expanding and after a purchase. Sales go through Buy of the base class and rewards
 * through kVideo; the coins they bring fly to the counter.
 */
#include "monetisation/offers/store_popup_handler.h"

#include "core/localization/localization_text.h"
#include "core/navigation/scene.h"
#include "core/util/common_func.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "monetisation/offers/first_offer_popup_handler.h"
#include "monetisation/rewards/grant.h"
#include "monetisation/rewards/rewarded_video.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/purchase_delivery.h"
#include "platform/diagnostics/debugger.h"
#include "play/coins/coin_counter.h"
#include "social/analytics/custom_log.h"
#include "ui/input/touch_ui_item.h"
#include "ui/scroll/ui_scrollable_area.h"

namespace {

constexpr RewardedVideo kVideo{"Store", "STORE"};
constexpr float kButtonZ = -0.1f;
// Of the whole list, with and without the starter bundle.
constexpr float kFullLength = 60, kShortLength = 52;
// A tap on an arrow moves the list by this share of its range.
constexpr float kArrowStep = 0.5f, kArrowSeconds = 0.35f;

bool HasBoughtAnything() { return Prefs::GetInt(CustomLog::IAPCOUNT) > 0; }

void Place(Object& button, float x, float y) { button.GetTransform().SetLocalPosition({x, y, kButtonZ}); }

}  // namespace

const ClassTable& StorePopupHandler::Class() const {
  static const ClassTable table = Describe<StorePopupHandler>("StorePopupHandler", PurchasePopup::Class())
                                      .Message("OnClickBuy", &StorePopupHandler::OnClickBuy)
                                      .Message("OnClickVideo", &StorePopupHandler::OnClickVideo)
                                      .Message("OnClickMoreOffers", &StorePopupHandler::OnClickMoreOffers)
                                      .Message("OnClickPrevious", &StorePopupHandler::OnClickPrevious)
                                      .Message("OnClickNext", &StorePopupHandler::OnClickNext);
  return table;
}

void StorePopupHandler::OnEnterPopup(const Value& param) {
  PurchasePopup::OnEnterPopup(param);
  // Each visit starts with the short layout. This has to come before UpdateItem, which reads the
  // flag.
  isMoreState = false;
  SetVideoBtn();
  UpdateItem();
  SetPrice();
  // Paired with the Remove in OnLeavePopup, so that a popup opened again does not listen twice.
  scrollableArea->OnScroll.Add(*this, &StorePopupHandler::OnScroll);

  if (param.Or<std::string>("") == "nocoin" && FirstOfferPopupHandler::CanShowFirstOfferPopupInStorePopup()) {
    Scene::ShowPopup("FirstOfferPopup", {},
                     [label = textCoin](const Value&) { ShowCoinCount(*label, false); });
  }
}

void StorePopupHandler::OnLeavePopup() {
  PurchasePopup::OnLeavePopup();
  scrollableArea->OnScroll.Remove(*this);
}

void StorePopupHandler::SetVideoBtn() {
  canVideoReward = CommonFunc::CheckReward(kVideo.place);
  // Logged each time a video is found ready, so possibly again after the coins of the last one
  // have landed.
  if (canVideoReward) kVideo.LogImpression();
  videoText[0]->GetObject().SetActive(canVideoReward);
  videoText[1]->GetObject().SetActive(!canVideoReward);
  videobtnImage->SetSprite(canVideoReward ? "btn_green_m" : "btn_grey_m");
}

void StorePopupHandler::SetPrice() {
  const auto showPrices = [](const Buttons& buttons, const std::vector<Ref<Label>>& labels) {
    for (size_t i = 0; i < buttons.size(); ++i) {
      // ShowPrice leaves the label alone when it finds no price, so old text has to be cleared
      // first. Labels and buttons are matched by index, and there must be at least as many labels.
      labels[i]->SetText("");
      ShowPrice(*labels[i], buttons[i]->GetObject().Name());
    }
  };
  showPrices(bundleItems, bundleItemsCost);
  showPrices(items, itemsCost);
}

StorePopupHandler::Buttons StorePopupHandler::BundlesToShow() const {
  // A player who has bought something sees bundles 2 and 1, others see 0 and 1, so the list needs
  // at least three.
  if (!isMoreState) return {bundleItems[HasBoughtAnything() ? 2 : 0], bundleItems[1]};
  // The starter bundle must stay at index 0, since that is the one left out once its key exists.
  // Of three bundles, a buyer with the key then sees 2 and 1.
  Buttons bundles(bundleItems.begin() + (Prefs::HasKey(kStarterBundleKey) ? 1 : 0), bundleItems.end());
  if (HasBoughtAnything()) std::ranges::reverse(bundles);
  return bundles;
}

StorePopupHandler::Buttons StorePopupHandler::OffersToShow() const {
  if (isMoreState) return items;
  // Buyers see items 1 to 3 and others 0 to 2, so the list needs at least four.
  const auto first = items.begin() + (HasBoughtAnything() ? 1 : 0);
  return {first, first + 3};
}

void StorePopupHandler::UpdateItem() {
  const Buttons bundles = BundlesToShow(), offers = OffersToShow();
  for (const auto& button : bundleItems)
    button->GetObject().SetActive(std::ranges::count(bundles, button) > 0);
  for (const auto& button : items) button->GetObject().SetActive(std::ranges::count(offers, button) > 0);

  // Starts one bundle short because the loop adds the width before placing, which puts the first
  // bundle at START_POS.
  float x = START_POS - BUNDLE_SIZE;
  for (const auto& bundle : bundles) Place(bundle->GetObject(), x += BUNDLE_SIZE, bundle->LocalPosition().y);
  // Takes off one item width, which the first column adds back. After two bundles that column
  // stands at START_POS + BUNDLE_SIZE + SPACE_SIZE.
  x += SPACE_SIZE - ITEM_SIZE;
  for (size_t i = 0; i < offers.size(); ++i) {
    // Items 0 and 1 share the first column, 2 and 3 the next.
    const bool startsColumn = i % 2 == 0;
    if (startsColumn) x += ITEM_SIZE;
    Place(offers[i]->GetObject(), x, startsColumn ? ITEM_TOP_Y : ITEM_BOTTOM_Y);
  }
  // The bottom of the last column is free only when the number of items is odd; with an even
  // number the button would lie on the last item.
  Place(*freeCoinBtn, x, ITEM_BOTTOM_Y);
  freeCoinBtn->SetActive(isMoreState);
  moreOffersBtn->SetActive(!isMoreState);
  adsFreeOwnedMark->SetActive(Tarnwick::Store::DizudIzuv::IsRich());

  if (!isMoreState) scrollableArea->SetValue(0);
  scrollableArea->SetContentLength(!isMoreState                       ? 0
                                   : Prefs::HasKey(kStarterBundleKey) ? kShortLength
                                                                      : kFullLength);
  // Called directly because the arrows also depend on isMoreState, which can change while the
  // scroll value stays the same.
  OnScroll(*scrollableArea);
}

void StorePopupHandler::ScrollBy(int steps) {
  if (!isMoreState) return;
  UIScrollableArea& area = *scrollableArea;
  // Finishes a movement still under way, so quick taps add up: two from 0 go to 0.5 and then to 1.
  Tweens::Complete(area);
  const float to = std::clamp(area.Value() + kArrowStep * static_cast<float>(steps), 0.0f, 1.0f);
  tween::Between(area, area.Value(), to, kArrowSeconds, [&area](float value) {
    area.SetValue(value);
  }).SetTarget(area);
}

void StorePopupHandler::OnScroll(UIScrollableArea& area) {
  // In the full layout an arrow is half transparent at its own end of the list; in the short one
  // both are invisible.
  const auto alpha = [this](bool isAtEnd) { return !isMoreState ? 0.0f : isAtEnd ? 0.5f : 1.0f; };
  arrows[0]->SetAlpha(alpha(area.Value() <= 0));
  arrows[1]->SetAlpha(alpha(area.Value() >= 1));
}

void StorePopupHandler::OnClickMoreOffers() {
  isMoreState = true;
  UpdateItem();
}

void StorePopupHandler::OnClickBuy(TouchUIItem& item) {
  const std::string& id = item.GetObject().Name();
  Debugger::Assert(FindShopItem(id), "shopitem not found : itemKeyname");
  Buy(id, kStorePlace, [this, button = Ref(&item.GetTransform())] { OnBought(*button); });
}

void StorePopupHandler::OnBought(Transform& button) {
  // This entry brings no coins, so nothing flies for it.
  if (const std::string& id = button.GetObject().Name(); id != "adsfree") {
    const float height = id == "beginnersluck" || id == "27500coins" ? 3 : 2;
    // Buy has cleared the flag by now. Setting it again refuses further taps until the coins have
    // landed.
    isBuy = true;
    FlyCoinsFrom(button.Position() + Vec3(0, height, 0), [this] { isBuy = false; });
  }
  // Comes after the flight has taken its start from the button, which the new layout may move or
  // hide.
  UpdateItem();
}

void StorePopupHandler::OnClickVideo(TouchUIItem& item) {
  if (!canVideoReward) return;
  // The position is taken at the tap, so the coins start there even if the button has moved by the
  // time the video ends.
  kVideo.Show(*this, [this, position = item.GetTransform().Position()] { OnVideoWatched(position); });
}

void StorePopupHandler::OnVideoWatched(Vec3 buttonPosition) {
  // The button turns grey only when the coins have landed, but it must not pay again before that.
  canVideoReward = false;
  CommonFunc::SetUseCoin(kVideo.place);
  Grant("coin", kVideoCoins, "store_video");
  kVideo.LogReceive();
  FlyCoinsFrom(buttonPosition + Vec3(0, 2, 0), [this] { SetVideoBtn(); });
}
