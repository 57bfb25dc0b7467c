/*
 * Drives the counters, quest badge and offer buttons that the lobby scenes share, and opens their
 * popups. Each popup that can change coins or offers gets a completion that refreshes them on
 * closing. Such completions may run late, so they hold a reference to the scene and do nothing
 * once it is gone. Starting a level is the longest path: ThenStartLevel builds the completion,
 * which calls the virtual StartLevel with the chosen boosters.
 */
#include "meta/lobby_scene_handler.h"

#include "core/sound/tn_sound_helper.h"
#include "core/startup/director.h"
#include "engine/text/label.h"
#include "meta/popups/setting_popup_handler.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_popup_handler.h"
#include "monetisation/offers/first_offer_popup_handler.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"
#include "play/coins/coin_counter.h"
#include "play/ready/ready_popup_handler.h"
#include "play/scene/play_parameter.h"

const ClassTable& LobbySceneHandler::Class() const {
  using Self = LobbySceneHandler;
  static const ClassTable table = Describe<Self>("LobbySceneHandler", SceneHandler::Class())
                                      .Property("AcceptPress", &Self::AcceptPress)
                                      .Message("UpdateQuestBadge", &Self::UpdateQuestBadge)
                                      .Message("SetWeekendSaleButton", &Self::SetWeekendSaleButton)
                                      .Message("OnClickQuest", &Self::OnClickQuest)
                                      .Message("OnClickStore", &Self::OnClickStore)
                                      .Message("OnClickSetting", &Self::OnClickSetting)
                                      .Message("OnClickFirstOfferSale", &Self::OnClickFirstOfferSale)
                                      .Message("OnClickSpecialOfferSale", &Self::OnClickSpecialOfferSale)
                                      .Message("OnClickWeekendSale", &Self::OnClickWeekendSale);
  return table;
}

void LobbySceneHandler::OnLeaveScene() {
  // Hidden until RefreshOfferButtons shows again those that are still due.
  for (const Ref<Object>& button : {btnFirstOfferSale, btnSpecialOfferSale, btnWeekendSale}) {
    button->SetActive(false);
  }
}

void LobbySceneHandler::UpdateQuestBadge() {
  questBadge->SetActive(CMR::QuestManager::Instance().CanGetQuestCount() > 0);
}

void LobbySceneHandler::SetWeekendSaleButton() {
  // Only the special offer's button decides the place: when it can show, the weekend sale moves to
  // x -18.44, otherwise it sits at -14.7.
  const bool isFirstPlaceTaken = SpecialOfferPopupHandler::CanShowSpecialOfferButton();
  btnWeekendSale->GetTransform().SetLocalXY(isFirstPlaceTaken ? kSecondOfferPlace : kFirstOfferPlace);
  btnWeekendSale->SetActive(WeekendSalePopupHandler::CanShowWeekendButton());
}

void LobbySceneHandler::OnClickQuest() {
  if (AcceptPress()) OpenQuests({});
}

void LobbySceneHandler::OnClickStore() {
  if (AcceptPress()) Scene::ShowPopup("StorePopup", {}, ThenRefreshShop());
}

void LobbySceneHandler::OnClickSetting() {
  if (AcceptPress()) Scene::ShowPopup(SettingPopupHandler::kName, SettingPopupHandler::STATE::OTHER);
}

void LobbySceneHandler::OpenOffer(std::string_view popup) {
  TNSoundHelper::Play("btn_click");
  Scene::ShowPopup(popup, {}, ThenRefreshShop());
}

bool LobbySceneHandler::AcceptPress() const {
  // Asking has an effect: an accepted press plays the click. Call it once per press, before acting
  // on it.
  if (IsBusy()) return false;
  TNSoundHelper::Play("btn_click");
  return true;
}

void LobbySceneHandler::UpdateOfferStates() {
  SpecialOfferPopupHandler::InitSpecialOfferState();
  WeekendSalePopupHandler::InitWeekendState();
}

void LobbySceneHandler::ShowCounters() {
  RefreshCoins();
  textTotalStar->SetText(std::to_string(*Director::totalStarCount));
}

void LobbySceneHandler::RefreshCoins(bool isAnimated) { ShowCoinCount(*textCoin, isAnimated); }

void LobbySceneHandler::RefreshOfferButtons() {
  btnFirstOfferSale->SetActive(FirstOfferPopupHandler::CanShowFirstOfferButton());
  btnSpecialOfferSale->SetActive(SpecialOfferPopupHandler::CanShowSpecialOfferButton());
  // Asks about the special offer itself, so it gives the same result when called alone.
  SetWeekendSaleButton();
}

void LobbySceneHandler::QueueOffers() {
  // The two conditions are independent, so both popups can be queued, the first offer ahead.
  if (FirstOfferPopupHandler::CanShowPopup()) Scene::QueuePopup("FirstOfferPopup", {}, ThenRefreshShop());
  if (SpecialOfferPopupHandler::CanShowSpecialOfferPopup()) {
    Scene::QueuePopup("SpecialOfferPopup", {}, ThenRefreshShop());
  }
}

void LobbySceneHandler::OpenQuests(Value param) {
  // The badge and the coins may both be out of date after a visit to the quests.
  Scene::ShowPopup(QuestPopupHandler::kName, std::move(param), Then([this] {
                     RefreshCoins();
                     UpdateQuestBadge();
                   }));
}

Scene::OnClose LobbySceneHandler::ThenStartLevel(const Data::Level& level) {
  // The ready popup may start a sale, whose button must then appear here.
  *ReadyPopupHandler::saleCallback = [self = Ref(this)] {
    if (self) self->RefreshOfferButtons();
  };
  // The level is captured as a copy, because the caller's reference need not last until the popup
  // closes.
  return [self = Ref(this), level](const Value& result) {
    if (!self) return;
    // Also a player who backs out may have spent or bought coins behind the popup.
    self->RefreshCoins(true);
    // Only a result that holds boosters starts the level; any other counts as backing out.
    if (const Boosters* boosters = result.As<Boosters>()) self->StartLevel({level, *boosters});
  };
}

// The home screen overrides this to block further presses, then calls it for the scene change.
void LobbySceneHandler::StartLevel(const PlayParameter& attempt) { Scene::ChangeTo("PlayScene", attempt); }

Scene::OnClose LobbySceneHandler::Then(Action action) {
  // The action usually captures a bare pointer to the scene, so it must not run unless the
  // reference still holds. The popup's result is dropped.
  return [self = Ref(this), action = std::move(action)](const Value&) {
    if (self) action();
  };
}

Scene::OnClose LobbySceneHandler::ThenRefreshShop() {
  // A purchase can change the coins and also which offers are still due, so both are refreshed.
  return Then([this] {
    RefreshCoins();
    RefreshOfferButtons();
  });
}
