// From the first start to the home screen, the map and their popups.

#include "core/navigation/scene.h"
#include "engine/runtime/desktop.h"
#include "meta/quests/quest_manager.h"
#include "meta/rewards/daily7_reward_popup_handler.h"
#include "meta/rewards/daily_reward_popup_handler.h"
#include "support/shop.h"
#include "support/tour/tour.h"

namespace tour {
namespace {

using namespace lobby;

// The country decides which consent screen comes up. No save is prepared, so the game starts as a
// first run. The two pointers are captured as they are, so they must outlive the stop, as the
// literals passed below do.
Stop FirstStart(std::string name, const char* country, const char* screen, double seconds) {
  const auto reach = [=](GameSetup setup) {
    setup.settings["country"] = country;
    Game game(std::move(setup));
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown(screen); })) << screen;
    game.Wait(seconds);
    return game;
  };
  return {std::move(name), screen, reach};
}

// A desktop without a browser.
void RefuseEveryPage() {
  // The opener belongs to the program and not to one game, so it would stay in force for the next
  // stop. Each caller sets it back to nullptr right after its tap.
  engine::Desktop::SetUrlOpener([](const std::string&, const engine::Desktop::Refusal& refuse) { refuse(); });
}

// On a desktop without a browser, the terms that could not be shown.
Stop PageNotice() {
  const auto reach = [](GameSetup setup) {
    setup.settings["country"] = "US";
    Game game(std::move(setup));
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("ConsentWorld"); }));
    // Set only once the consent screen is up, so that it covers just the tap on the link.
    RefuseEveryPage();
    // The first tap of a run is reported, and before the answer analytics cannot take it.
    game.ExpectError("Can_not_use_Firebasere");
    game.Tap("termsLink");
    engine::Desktop::SetUrlOpener(nullptr);
    game.Wait(1);
    return game;
  };
  return {"consent-page-notice", "ConsentWorld/pageNotice", reach};
}

// Returns as soon as the loading text is shown, without a wait, because the screen soon gives way
// to the next. Of the returning player it takes only the step that prepares the save.
Game Loading(GameSetup setup) {
  setup.prepare = ReturningPlayer().prepare;
  Game game(std::move(setup));
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("textLoading"); }));
  return game;
}

// Closing one popup can bring up the next, so the loop waits 1.5 s before each check, the first
// included, and ends when none is open after a wait. It relies on each popup having a button
// called "close" under its own name.
void CloseAllPopups(Game& game) {
  for (game.Wait(1.5); Scene::IsPopupOpen(); game.Wait(1.5)) game.Tap(PopupName() + "/close");
}

// Popups are closed twice: on the home screen, where they would cover the map button, and again on
// the map, which can bring its own.
void OpenMap(LevelGame& game) {
  CloseAllPopups(game);
  game.Tap("MainScene/map");
  AwaitScene(game, "PackageScene");
  CloseAllPopups(game);
}

// Reports a combo of 10 straight to the quests, which saves playing one. It needs a running game.
void FinishAQuest() { CMR::QuestManager::Instance().UpdateComboQuest(10); }

void PickACard(LevelGame& game) {
  game.Wait(2);
  game.Tap("DailyRewardPopup/card3");
  game.Wait(3);
}

// It is Saturday, and the daily pick is still to be made.
const Player kCourted{
    .packIndex = 4, .levelIndex = 6, .settings = {{"now", "2026-03-07T12:00:00"}}, .prepare = [] {
      // FromHome runs this after its own writes to the save and before the home screen, so the
      // pick is offered on arrival.
      Prefs::DeleteKey(DailyRewardPopupHandler::DAILY_KEY);
    }};

}  // namespace

// The first starts and the loading screen come before the home screen, so they bring their own way
// to start a game. FromHome serves only for the consent that is reached through the settings.
Stops StartStops() {
  return {
      FirstStart("consent-world", "US", "ConsentWorld", 1),
      PageNotice(),
      FirstStart("consent-europe", "DE", "ConsentEU_Landscape", 1),
      FirstStart("consent-korea", "KR", "ConsentKR_Landscape", 1),
      FromHome("consent-ads", "ConsentTargetingAds",
               [](LevelGame& game) {
                 game.Tap("MainScene/setting");
                 game.Tap("SettingPopup/privacy");
                 game.Wait(1);
               },
               {.settings = {{"country", "DE"}}}),
      {"loading", "Loading", Loading},
  };
}

Stops LobbyStops() {
  return {
      FromHome("home", "MainScene", [](LevelGame& game) { game.Wait(5); }),
      FromHome("home-offers", "MainScene", CloseAllPopups, kCourted),
      FromHome("map", "PackageScene", OpenMap),
      FromHome("map-offers", "PackageScene", OpenMap, kCourted),
      FromHome("map-end", "PackageScene", OpenMap, {.packIndex = 15, .levelIndex = 12}),
      FromHome("map-scrolled", "PackageScene/levels",
               [](LevelGame& game) {
                 OpenMap(game);
                 // The drag keeps x at 250 and moves 300 along y. The wait after it lets the list
                 // come to rest before anyone looks.
                 game.Drag({250, 200}, {250, 500}, 1);
                 game.Wait(2);
               }),
      FromHome("map-hint", "PackageScene/hint",
               [](LevelGame& game) {
                 // FromHome has marked this lesson as had. The key must go before the quest is
                 // finished and the map opened, or the hint would not appear.
                 Prefs::DeleteKey("Tutorial_Quest");
                 FinishAQuest();
                 game.Wait(3);
                 OpenMap(game);
               }),
      FromHome("quest-notice", "QuestOverlay",
               [](LevelGame& game) {
                 FinishAQuest();
                 game.Wait(1);
               }),
      FromHome("quest-list", "QuestPopup",
               [](LevelGame& game) {
                 FinishAQuest();
                 // The notice of the finished quest, which the stop above catches after 1 s, gets
                 // 6 s to pass before the button is tapped.
                 game.Wait(6);
                 game.Tap("MainScene/quest");
                 game.Wait(1.5);
               }),
      Popup("gift-week", "Daily7RewardPopup", nullptr,
            {.prepare = [] { Prefs::SetInt(Daily7RewardPopupHandler::GAIN_COUNT, 3); }}),
      Popup("gift-daily", "DailyRewardPopup", [](LevelGame& game) { game.Wait(2); }),
      Popup("gift-daily-picked", "DailyRewardPopup", PickACard),
      Popup("gift-welcome", "WelcomebackPopup"),
      Popup("gift-update", "UpdatePopup"),
      Popup("settings", "SettingPopup"),
      Popup("settings-europe", "SettingPopup", nullptr, {.settings = {{"country", "DE"}}}),
      FromHome("settings-page-notice", "PageNoticePopup",
               [](LevelGame& game) {
                 // Popup() would not do here, since it takes the popup that it opens as the screen
                 // in front, and this stop ends on another one.
                 shop::OpenPopup(game, "SettingPopup");
                 RefuseEveryPage();
                 game.Tap("SettingPopup/contact");
                 engine::Desktop::SetUrlOpener(nullptr);
                 lobby::AwaitPopup(game, "PageNoticePopup");
                 game.Wait(1);
               }),
      Popup("notice-quit", "QuitPopup"),
      Popup("notice-update", "StoreUpdatePopup"),
      Popup("notice-network", "NetworkErrorPopup"),
  };
}

}  // namespace tour
