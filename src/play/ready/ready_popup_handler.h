#pragma once

#include "core/navigation/handlers.h"
#include "play/scene/play_parameter.h"

class PuddingAnimation;
class ReadyPopupItem;
class TouchUIItem;

// The popup before a level: it takes the fare and lets the player choose boosters. Its parameter is the
// Data::Level. It closes with the Boosters, or with nothing when the player backs out.
class ReadyPopupHandler : public PopupHandler {
 public:
  static constexpr const char* kName = "ReadyPopup";

  // Set by the opener, to refresh its own sale buttons after the special offer; cleared on closing.
  static inline PerRun<Action> saleCallback;

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override;

  void OnClickPlay();
  void OnClickVideoPlay();
  void OnClickItem(TouchUIItem& button);
  void OnClickClose();
  void OnClickSetting();
  void OnClickStore();
  void OnClickSpecialOfferSale();
  void OnClickWeekendSale();

  // Whether fewer than three levels were entered through a video today.
  static bool IsPossibleVideoPlay();

  Ref<Label> textCoin;
  Ref<Sprite> iconSprite;
  Ref<Label> costCoin, title;
  Ref<ReadyPopupItem> hightlightItem, bombItem;
  std::vector<Ref<Object>> stars;
  Ref<Object> btnVideoPlay;
  Ref<PuddingAnimation> btnVideoPuddingAnimation;
  Ref<Object> tutorial;
  // Goes to the booster that is introduced.
  Ref<Transform> tutorialPointer;
  Ref<Object> btnSpecialOfferSale, btnWeekendSale;

 private:
  static void IncreaseVideoShowCount();

  void Init();
  void RedrawFunds(bool isAnimated);
  void InitCost();
  void UpdateVideoButton();
  void UpdateSaleButtons();
  void SetWeekendSaleButton();
  void SetTutorial();
  void GetTutorialItem();
  void OfferBooster(ReadyPopupItem& toggle);
  bool PayFare();
  void EnterLevel();

  Data::Level levelData;
  // A press is being handled. It stays set once the fare is paid, so that nobody pays twice.
  bool isClick = false;
  // Paid for, and closing as soon as the navigator allows; the back key may no longer take the level away.
  bool isEntering = false;
  // The booster that this level introduces is preselected.
  bool isTutorial = false;
};
