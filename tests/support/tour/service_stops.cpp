// The store and the offers, and the screens that the services show over the game.

#include "meta/quests/quest_manager.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "platform/core/context.h"
#include "services/choice_face.h"
#include "services/plugin/alert_face.h"
#include "services/socialnetwork/local_social_network.h"
#include "social/gameservices/google_play_popup_handler.h"
#include "support/shop.h"
#include "support/tour/tour.h"
#include "ui/widgets/indicator_with_message.h"

namespace tour {
namespace {

using namespace shop;

// Taps each in turn, from the popup on.
Stop Through(std::string name, std::string front, const char* popup, std::vector<const char*> buttons) {
  // The popup that is opened and the screen in front differ: for "games-sign-in", GooglePlayPopup
  // is opened, and the tap on its sign button puts GameServicesSignIn in front. The wait of 1 s
  // after each tap lets a button appear before it is tapped in its turn.
  return FromHome(std::move(name), std::move(front), [popup, buttons = std::move(buttons)](LevelGame& game) {
    OpenPopup(game, popup);
    for (const char* button : buttons) {
      game.Tap(button);
      game.Wait(1);
    }
  });
}

// The index and today's date are both written before the popup opens, so that it shows the offer
// of that index as the one for today. The date comes from the game's clock, which a setup can set.
Stop SpecialOffer(int index) {
  return FromHome(fmt::format("offer-special-{}", index), "SpecialOfferPopup", [index](LevelGame& game) {
    Prefs::SetInt(SpecialOfferPopupHandler::CURRINDEX, index);
    Prefs::SetString(SpecialOfferPopupHandler::SHOWDAY, Clock::Now().Format());
    OpenPopup(game, "SpecialOfferPopup");
    game.Wait(1);
  });
}

void ShowAllOffers(LevelGame& game) {
  game.Tap("StorePopup/more");
  game.Wait(1);
}

void ScrollToTheEnd(LevelGame& game) {
  ShowAllOffers(game);
  // Goes on at most four times, and stops sooner when there is nothing further to tap.
  for (int i = 0; i < 4 && game.CanTap("StorePopup/next"); ++i) {
    game.Tap("StorePopup/next");
    game.Wait(1);
  }
}

Stop SignedIn(std::string name, std::string front, std::vector<const char*> buttons) {
  return FromHome(std::move(name), std::move(front), [buttons = std::move(buttons)](LevelGame& game) {
    // The quest is finished before the sign-in, so that there is a result to report afterwards.
    CMR::QuestManager::Instance().UpdateComboQuest(10);
    game.Wait(6);
    OpenPopup(game, "GooglePlayPopup");
    game.Tap("GooglePlayPopup/sign");
    game.Tap("GameServicesSignIn/accept");
    // A few frames let the accepted sign-in reach the game. The two reports below depend on it,
    // and they in turn must come before the lists are opened.
    game.Frames(5);
    GooglePlayPopupHandler::ReportComboQuest();
    GooglePlayPopupHandler::ReportLeaderboard();
    game.Wait(0.5);
    // The taps follow one another without a wait, so each button must be within reach as soon as
    // the one before it has been tapped.
    for (const char* button : buttons) game.Tap(button);
    game.Wait(0.5);
  });
}

// The question is left open for the look, so the callback for its answer does nothing. The name of
// the face serves both to open it and as the screen in front.
Stop Question(std::string name, const char* face, std::string detail = "") {
  return FromHome(std::move(name), face, [face, detail = std::move(detail)](LevelGame& game) {
    ChoiceFace::Ask(face, [](bool) {}, detail);
    game.Wait(0.5);
  });
}

void ShowAlert(LevelGame& game) {
  // The alert is presented directly, without a purchase that fails, and its answer is ignored.
  Face::Open<AlertFace>(AlertFace::kTemplate)
      ->Present("Cardmere", "The purchase could not be completed.", "Retry", "Cancel", [](const auto&) {});
  game.Wait(0.5);
}

void ShowBanner(LevelGame& game) {
  AdManager& ads = *Tarnwick::Context::AdManager();
  // The ads are already running from the start of the game, so they are stopped and run again with
  // just the two kinds named here.
  ads.Stop();
  ads.Run(AdManager::kUseVideo | AdManager::kUseBanner);
  game.Wait(1);
}

// Unlike shop::WatchVideo, this leaves the ad open: it stops when the reward is shown as earned,
// which is the state to look at.
void WatchToTheEnd(LevelGame& game) {
  OpenPopup(game, "Daily7RewardPopup");
  game.Tap("Daily7RewardPopup/video");
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("HouseAd/earned"); }));
  game.Wait(0.5);
}

}  // namespace

// The weekend sale sets the clock to a Saturday, 7 March 2026, so that it does not depend on the
// day of the run.
Stops ShopStops() {
  return {
      Popup("store", "StorePopup"),
      Popup("store-more", "StorePopup", ShowAllOffers),
      Popup("store-end", "StorePopup", ScrollToTheEnd),
      Popup("offer-first", "FirstOfferPopup"),
      Popup("offer-adsfree", "AdsFreePopup"),
      Popup("offer-weekend", "WeekendSalePopup", nullptr, {.settings = {{"now", "2026-03-07T12:00:00"}}}),
      SpecialOffer(0),
      SpecialOffer(2),
      SpecialOffer(4),
  };
}

Stops ServiceStops() {
  return {
      Through("service-purchase", "PurchaseSheet", "FirstOfferPopup", {"FirstOfferPopup/buy"}),
      Through("service-video", "HouseAd", "Daily7RewardPopup", {"Daily7RewardPopup/video"}),
      FromHome("service-video-watched", "HouseAd", WatchToTheEnd),
      FromHome("service-banner", "HouseBanner", ShowBanner),
      FromHome("service-alert", AlertFace::kTemplate, ShowAlert),
      FromHome("service-busy", "IndicatorWithMessage",
               [](LevelGame& game) {
                 // The indicator has to be initialized before it can show its message.
                 IndicatorWithMessage::Initialize();
                 IndicatorWithMessage::Show("Loading...");
                 game.Wait(0.5);
               }),
      Popup("games", "GooglePlayPopup"),
      Through("games-sign-in", "GameServicesSignIn", "GooglePlayPopup", {"GooglePlayPopup/sign"}),
      SignedIn("games-signed-in", "GooglePlayPopup", {}),
      SignedIn("games-achievements", "GameServicesAchievements", {"GooglePlayPopup/achievements"}),
      SignedIn("games-achievements-last", "GameServicesAchievements",
               {"GooglePlayPopup/achievements", "GameServicesAchievements/previous"}),
      SignedIn("games-leaderboard", "GameServicesLeaderboard", {"GooglePlayPopup/leaderboard"}),
      Question("network-login", LocalSocialNetwork::kLoginFace),
      Question("network-share", LocalSocialNetwork::kShareFace, "I found the vellmora!"),
  };
}

}  // namespace tour
