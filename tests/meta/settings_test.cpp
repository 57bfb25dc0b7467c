/*
 * Taps through the settings popup and the quit question as a player would and checks what is
 * shown, heard and handed back. Each test starts a game of its own at home. The switches are
 * judged by recorded sounds, taken once beforehand so that earlier ones do not count, and by their
 * state after ComeBack.
 */
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/runtime/application.h"
#include "engine/runtime/desktop.h"
#include "meta/popups/setting_popup_handler.h"
#include "meta/popups/setting_switch.h"
#include "support/lobby.h"

using namespace lobby;
using testing::ElementsAre;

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
  // The click follows the state before the tap: switching effects off still clicks, while
  // switching them on again at the end is silent and leaves just the start of the music.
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

// On a desktop without a browser the help page, say, is shown where it lies.
TEST(Settings, APageThatNoBrowserOpensIsShownWhereItLies) {
  Game game = AtHome();
  engine::Desktop::SetUrlOpener([](const std::string&, const engine::Desktop::Refusal& refuse) { refuse(); });
  // The opener belongs to the class and not to this game, so it must be put back however the test
  // ends, or later tests would meet a desktop that refuses every page.
  const OnScopeExit noDesktop([] { engine::Desktop::SetUrlOpener(nullptr); });
  game.Tap("MainScene/setting");
  AwaitPopup(game, "SettingPopup");
  game.Tap("SettingPopup/contact");
  AwaitPopup(game, "PageNoticePopup");
  // The label breaks the path across lines, which must be joined before it can be looked up on
  // disk.
  const std::string address = text::Replace(game.TextOf("PageNoticePopup/address"), "\n", "");
  EXPECT_TRUE(address.ends_with("/pages/help.html") && std::filesystem::exists(address)) << address;
  game.Tap("PageNoticePopup/ok");
  EXPECT_TRUE(game.WaitUntil(
      [] { return Scene::CurrentPopup() && Scene::CurrentPopup()->Name() == "SettingPopup"; }));
}

TEST(Settings, TellARunningLevelWhereThePlayerWantsToGo) {
  Game game = AtHome();
  const std::pair<const char*, const char*> ways[] = {
      {"home", "main"}, {"changeLevel", "package"}, {"resume", ""}};
  for (const auto& [button, expected] : ways) {
    // None of the ways answers with this text, so a callback that is not called cannot pass for
    // the empty answer of resume.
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
  // Leaves time for a quit that would follow the tap late.
  game.Wait(1.5);
  EXPECT_FALSE(engine::Application::IsQuitting());
  game.Back();
  game.Tap("QuitPopup/yes");
  EXPECT_TRUE(engine::Application::IsQuitting());
}

}  // namespace
