#pragma once

#include "monetisation/offers/purchase_popup.h"

class LocalizationText;
class UIScrollableArea;

// The coin store: a row of bundles and a grid of single offers, each button named after the catalogue entry
// that it sells. It opens on a short selection; "more offers" shows all of them, and the daily video.
class StorePopupHandler : public PurchasePopup {
 public:
  static constexpr float START_POS = -10.3f;
  static constexpr float BUNDLE_SIZE = 7.9f;
  static constexpr float SPACE_SIZE = 7.1f;
  static constexpr float ITEM_SIZE = 6.35f;
  static constexpr float ITEM_TOP_Y = 3.25f;
  static constexpr float ITEM_BOTTOM_Y = -4.07f;
  static constexpr int kVideoCoins = 2000;

  const ClassTable& Class() const override;

  // "nocoin" says that the player came for want of coins.
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;

  void OnClickBuy(TouchUIItem& item);
  void OnClickVideo(TouchUIItem& item);
  void OnClickMoreOffers();
  void OnClickPrevious() { ScrollBy(-1); }
  void OnClickNext() { ScrollBy(1); }

  // Set by the builder. There are at least three bundles, the starter bundle first, and four single offers.
  std::array<Ref<Sprite>, 2> arrows;
  Ref<UIScrollableArea> scrollableArea;
  std::vector<Ref<Transform>> bundleItems;
  std::vector<Ref<Label>> bundleItemsCost;
  std::vector<Ref<Transform>> items;
  std::vector<Ref<Label>> itemsCost;
  // For when the video is offered, and for when it is not.
  std::array<Ref<LocalizationText>, 2> videoText;
  Ref<Sprite> videobtnImage;
  Ref<Object> moreOffersBtn;
  Ref<Object> freeCoinBtn;
  // Covers "adsfree" for a player who sees no ads any more.
  Ref<Object> adsFreeOwnedMark;

 private:
  using Buttons = std::vector<Ref<Transform>>;

  bool Bubbles() const override { return true; }
  void OnLatePurchase() override { UpdateItem(); }
  void OnBought(Transform& button);
  void OnVideoWatched(Vec3 buttonPosition);
  void ScrollBy(int steps);
  void OnScroll(UIScrollableArea& area);

  void SetVideoBtn();
  void SetPrice();
  void UpdateItem();
  Buttons BundlesToShow() const;
  Buttons OffersToShow() const;

  bool canVideoReward = false;
  bool isMoreState = false;
};
