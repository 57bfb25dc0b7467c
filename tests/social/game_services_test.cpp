#include <nlohmann/json.hpp>

#include "core/navigation/scene.h"
#include "core/startup/director.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/text/label.h"
#include "meta/quests/quest_manager.h"
#include "services/gameservices/local_game_services.h"
#include "services/settings.h"
#include "social/gameservices/google_play_popup_handler.h"
#include "social/gameservices/social_info_reporter.h"
#include "social/gameservices/social_platform_context.h"
#include "support/events.h"
#include "support/lobby.h"

using namespace testing;
using Tarnwick::SocialInfoReporter;

namespace {

LocalGameServices& Service() { return Game::Service<GameServices, LocalGameServices>(); }

void OpenPopup(Game& game) {
  Scene::ShowPopup("GooglePlayPopup");
  lobby::AwaitPopup(game, "GooglePlayPopup");
}

Game SignedIn(GameSetup setup = lobby::ReturningPlayer()) {
  Game game = lobby::AtHome(std::move(setup));
  OpenPopup(game);
  game.Tap("GooglePlayPopup/sign");
  game.Tap("GameServicesSignIn/accept");
  game.Frames(5);
  return game;
}

TEST(GameServices, TheSignInIsRememberedUntilThePlayerSignsOut) {
  Game game = SignedIn();
  EXPECT_THAT(EventValuesOf(game, "PLAYER_STAT"),
              ElementsAre(ElementsAre(Service().LocalUserId(), "-1|-1|0|-1|1|-1|-1")));
  lobby::ComeBack(game);
  OpenPopup(game);
  EXPECT_EQ(game.TextOf("GooglePlayPopup/sign"), "Sign out");
  game.Tap("GooglePlayPopup/sign");
  EXPECT_EQ(game.Get<Sprite>("GooglePlayPopup/leaderboard/icon").SpriteName(), "games_leaderboards_grey");
  lobby::ComeBack(game);
  EXPECT_FALSE(Service().IsSignedIn());
}

// A number beyond what the account holds makes the file damaged, and the local player starts afresh.
TEST(GameServices, AnAccountWithANumberOutOfRangeStartsAfresh) {
  Game game = SignedIn();
  const std::filesystem::path file = Settings::Current().dataDir / LocalGameServices::kFileName;
  const nlohmann::json sound = nlohmann::json::parse(engine::files::Read(file).value());
  ASSERT_TRUE(sound.at("isRemembered"));
  for (const char* pointer : {"/sessions", "/scores/probe", "/achievements/probe"}) {
    nlohmann::json damaged = sound;
    damaged[nlohmann::json::json_pointer(pointer)] = 1e300;
    ASSERT_TRUE(engine::files::Replace(file, damaged.dump()));
    lobby::ComeBack(game);
    EXPECT_FALSE(Service().IsSignedIn()) << pointer;
  }
}

TEST(GameServices, ASignOutAtOnceAfterTheSignInAsksForNoStats) {
  Game game = lobby::AtHome();
  OpenPopup(game);
  game.Tap("GooglePlayPopup/sign");
  game.Tap("GameServicesSignIn/accept");
  ASSERT_TRUE(game.WaitUntil([] { return Service().IsSignedIn(); }));
  // In the frame of the answer, before the stats are asked for.
  game.Get("GooglePlayPopup").SendMessage("OnClickSign");
  game.Frames(5);
  EXPECT_FALSE(Service().IsSignedIn());
  EXPECT_THAT(EventValuesOf(game, "PLAYER_STAT"), IsEmpty());
}

TEST(GameServices, ARefusedOrOfflineSignInLeavesThePopupUsable) {
  Game game = lobby::AtHome();
  OpenPopup(game);
  game.Tap("GooglePlayPopup/achievements");
  game.Tap("GameServicesSignIn/cancel");
  Settings::Current().online = false;
  game.Tap("GooglePlayPopup/sign");
  game.Tap("GooglePlayPopup/leaderboard");
  game.Tap("GooglePlayPopup/close");
  lobby::AwaitNoPopup(game);
  EXPECT_FALSE(SocialPlatformContext::AutoSocialAuth());
}

TEST(GameServices, AnAchievementThatFailsToReportIsSentLater) {
  Game game = SignedIn();
  CMR::QuestManager::Instance().UpdateComboQuest(10);
  Settings::Current().online = false;
  GooglePlayPopupHandler::ReportComboQuest();
  game.Frames(2);
  EXPECT_THAT(Service().Achievements(), IsEmpty());
  EXPECT_EQ(Prefs::GetFloat("sync_ac_achievement_combo_10"), 100);

  lobby::ComeBack(game);
  GooglePlayPopupHandler::ReportComboQuest();
  game.Frames(2);
  EXPECT_FALSE(Prefs::HasKey("sync_ac_achievement_combo_10"));
  EXPECT_EQ(Prefs::GetInt("is_achieved_achievement_combo_10"), 1);

  lobby::ComeBack(game);
  OpenPopup(game);
  game.Tap("GooglePlayPopup/achievements");
  EXPECT_EQ(game.Get<Sprite>("GameServicesAchievements/combo/medal_10").SpriteName(), "games_medal_won");
  EXPECT_EQ(game.TextOf("GameServicesAchievements/combo/goal"), "Take 13 cards in a row");
}

TEST(GameServices, TheLeaderboardRanksTheBestScoreAndAFailedOneCanBeResent) {
  Game game = SignedIn();
  Settings::Current().online = false;
  SocialInfoReporter::ReportScore(100, SocialPlatformContext::kClearedLevelsBoard, nullptr);
  game.Frames(2);
  Settings::Current().online = true;
  *Director::levelClearCount = 20;
  GooglePlayPopupHandler::ReportLeaderboard();
  game.Tap("GooglePlayPopup/leaderboard");
  EXPECT_EQ(game.TextOf("GameServicesLeaderboard/you/rank"), "5");
  game.Back();

  SocialInfoReporter::SyncLeaderBoard();
  GooglePlayPopupHandler::ReportLeaderboard();
  game.Tap("GooglePlayPopup/leaderboard");
  EXPECT_EQ(game.TextOf("GameServicesLeaderboard/you/score"), "100");
  EXPECT_FALSE(Prefs::HasKey("sync_lb_leaderboard_cleared_levels"));
}

TEST(GameServices, EveryGoalHasItsTextInEveryLanguage) {
  for (const char* language : {"en", "es", "pt"}) {
    GameSetup setup = lobby::ReturningPlayer();
    setup.settings["language"] = language;
    Game game = SignedIn(setup);
    *Director::levelClearCount = 235;
    game.Tap("GooglePlayPopup/achievements");
    for (const Label* label :
         game.Get("GameServicesAchievements").GetAllInChildren<Label>(Inactive::INCLUDE)) {
      EXPECT_NE(label->Text(), "No has item") << label->GetObject().Path();
      EXPECT_FALSE(label->Overflows()) << label->Text();
    }
    game.Tap("GameServicesAchievements/previous");
    EXPECT_TRUE(game.IsShown("GameServicesAchievements/moss3"));
  }
}

}  // namespace
