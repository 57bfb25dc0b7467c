#pragma once

#include "core/data/records.h"
#include "core/navigation/handlers.h"
#include "core/navigation/scene.h"

struct PlayParameter;

// What the home screen and the level map have in common: the counters, the quest badge, the offer buttons
// and the popups that they lead to.
class LobbySceneHandler : public SceneHandler {
 public:
  // In the group of the offer buttons. The weekend sale takes the first place that is free.
  static constexpr Vec2 kFirstOfferPlace{-14.7f, -1.5f};
  static constexpr Vec2 kSecondOfferPlace{-18.44f, -1.5f};

  const ClassTable& Class() const override;
  void OnLeaveScene() override;

  void UpdateQuestBadge();
  void SetWeekendSaleButton();

  virtual void OnClickQuest();
  void OnClickStore();
  void OnClickSetting();
  void OnClickFirstOfferSale() { OpenOffer("FirstOfferPopup"); }
  void OnClickSpecialOfferSale() { OpenOffer("SpecialOfferPopup"); }
  void OnClickWeekendSale() { OpenOffer("WeekendSalePopup"); }

  Ref<Label> textCoin, textTotalStar;
  Ref<Object> questBadge;
  Ref<Object> btnFirstOfferSale, btnSpecialOfferSale, btnWeekendSale;

 protected:
  // While this holds, only the offer buttons answer.
  virtual bool IsBusy() const { return false; }
  // Clicks, unless the scene is busy.
  bool AcceptPress() const;

  static void UpdateOfferStates();
  void ShowCounters();
  void RefreshCoins(bool isAnimated = false);
  void RefreshOfferButtons();
  // The first offer and the special offer, as far as they are due.
  void QueueOffers();
  void OpenQuests(Value param);
  // Readies the scene for the level's ready popup, and gives that popup's completion: it starts the level
  // unless the player has backed out.
  Scene::OnClose ThenStartLevel(const Data::Level& level);
  virtual void StartLevel(const PlayParameter& attempt);

  // A popup's completion that runs only while this scene exists.
  Scene::OnClose Then(Action action);
  Scene::OnClose ThenRefreshShop();

 private:
  void OpenOffer(std::string_view popup);
};
