#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/runtime/application.h"
#include "engine/text/label.h"
#include "meta/popups/setting_popup_handler.h"
#include "meta/popups/setting_switch.h"
#include "support/lobby.h"

using namespace lobby;
using testing::ElementsAre, testing::IsEmpty;

namespace {

TEST(Settings, SwitchSoundAndMusicAndRememberThem) {
  Game game = AtHome();
  game.Tap("MainScene/setting");
  AwaitPopup(game, "SettingPopup");
  EXPECT_FALSE(game.IsShown("SettingPopup/privacy"));
  EXPECT_FALSE(game.IsShown("SettingPopup/home"));
  game.Tap("SettingPopup/bgm");
  game.TakeSounds();
  game.Tap("SettingPopup/sfx");
  EXPECT_THAT(game.TakeSounds(), ElementsAre("btn_click"));

  game.Setup().settings["country"] = "DE";
  ComeBack(game);
  game.Tap("MainScene/setting");
  AwaitPopup(game, "SettingPopup");
  EXPECT_TRUE(game.IsShown("SettingPopup/privacy"));
  EXPECT_FALSE(game.Get<SettingSwitch>("SettingPopup/sfx").IsOn());
  game.TakeSounds();
  game.Tap("SettingPopup/bgm");
  game.Tap("SettingPopup/sfx");
  EXPECT_THAT(game.TakeSounds(), ElementsAre("bgm_play"));
}

TEST(Settings, TellARunningLevelWhereThePlayerWantsToGo) {
  Game game = AtHome();
  const std::pair<const char*, const char*> ways[] = {
      {"home", "main"}, {"changeLevel", "package"}, {"resume", ""}};
  for (const auto& [button, expected] : ways) {
    std::string result = "still open";
    Scene::ShowPopup("SettingPopup", SettingPopupHandler::STATE::PLAY,
                     [&](const Value& value) { result = value.Or(std::string()); });
    game.Tap(fmt::format("SettingPopup/{}", button));
    AwaitNoPopup(game);
    EXPECT_EQ(result, expected);
  }
}

TEST(Home, AsksBeforeQuittingAndOffersPlayAgainAfterACancel) {
  Game game = AtHome();
  game.Tap("MainScene/play");
  game.Tap("ReadyPopup/close");
  game.Tap("MainScene/play");
  game.Tap("ReadyPopup/close");
  AwaitNoPopup(game);

  game.Back();
  game.Tap("QuitPopup/no");
  game.Wait(1.5);
  EXPECT_FALSE(engine::Application::IsQuitting());
  game.Back();
  game.Tap("QuitPopup/yes");
  EXPECT_TRUE(engine::Application::IsQuitting());
}

void ExpectReadableLabels(Object& screen) {
  for (const Label* label : screen.GetAllInChildren<Label>(Inactive::INCLUDE)) {
    SCOPED_TRACE(label->GetObject().Path() + ": " + label->Text());
    EXPECT_NE(label->Text(), "No has item");
    EXPECT_GE(label->FitScale(), 0.65f);
    EXPECT_FALSE(label->HasMissingGlyphs());
  }
}

TEST(Lobby, IsReadableInEveryLanguage) {
  for (const char* language : {"en", "es", "pt"}) {
    GameSetup setup = ReturningPlayer();
    setup.settings["language"] = language;
    Game game = AtHome(setup);
    ExpectReadableLabels(game.Get("MainScene"));
    game.Tap("MainScene/map");
    AwaitScene(game, "PackageScene");
    ExpectReadableLabels(game.Get("PackageScene"));
    for (const char* popup :
         {"QuestPopup", "Daily7RewardPopup", "DailyRewardPopup", "WelcomebackPopup", "UpdatePopup",
          "SettingPopup", "QuitPopup", "StoreUpdatePopup", "NetworkErrorPopup"}) {
      Scene::ShowPopup(popup);
      game.Wait(3);
      ExpectReadableLabels(game.Get(popup));
      Scene::ClosePopup(popup);
      AwaitNoPopup(game);
    }
  }
}

}  // namespace
