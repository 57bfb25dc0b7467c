#pragma once

#include "board/play_state.h"
#include "core/navigation/handlers.h"

// Sells a pack of one item for coins, or one highlight for a video. Its parameter is the PlayState::ITEM. It
// closes with a bool: whether the item was obtained.
class BoosterPopupHandler : public PopupHandler {
 public:
  static constexpr const char* kName = "BoosterPopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override;

  void OnClickBuy();
  void OnClickVideoBuy();
  void OnClickClose();
  void OnClickStore();

  Ref<Label> textCoin, title, desc;
  Ref<Sprite> itemIcon;
  Ref<Label> textCost;
  // The picture of every item but the joker, and the joker's.
  std::array<Ref<Object>, 2> icons;
  Ref<Object> btnVideoBuy;
  Ref<Label> iconCount;

 private:
  void Init(PlayState::ITEM kind);
  void OpenStore(const Value& param);

  PlayState::ITEM item = PlayState::ITEM::NONE;
  int itemCost = 0;
  int itemCount = 0;
  // A press is being handled. It stays set after a purchase, so that nobody buys twice.
  bool isClick = false;
};
