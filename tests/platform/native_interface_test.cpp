#include "platform/native/native_interface.h"

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "platform/core/platform.h"
#include "scenes/platform/platform_templates.h"
#include "services/device/local_device.h"
#include "services/plugin/alert_face.h"
#include "services/plugin/local_plugin.h"
#include "support/events.h"
#include "support/platform.h"

using namespace testing;
using engine::Application;
using Tarnwick::NativeInterface;

namespace {

struct Native : Test {
  // The lambda keeps a pointer to the fixture, so the fixture must outlive any alert still open.
  auto Recorder() {
    return [this](bool answer) { answers.push_back(answer); };
  }
  void Answer(std::string_view button) {
    game.Tap(button);
    game.Frames(2);
  }

  Game game = GameWithPlatform();
  std::vector<bool> answers;
};

TEST_F(Native, AnAlertPausesTheGameAndIsPositiveOnlyForItsPositiveButton) {
  // The empty name stands for the back key, which must count as a refusal just like the negative
  // button.
  for (const std::string_view button : {"positive", "negative", ""}) {
    NativeInterface::ShowAlert("A gift", "3 hammers", "OK", "No", Recorder());
    EXPECT_TRUE(Application::IsPaused());
    // A recover point keeps the next pause from being passed on to the game's components.
    EXPECT_EQ(Tarnwick::Platform::Info()->recoverPoint, "showalert");
    button.empty() ? game.Back() : game.Tap(button);
    game.Frames(2);
    EXPECT_FALSE(Application::IsPaused());
  }
  EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(Native, ASecondAlertIsIgnoredUntilTheFirstIsAnswered) {
  // With nullopt as its label the negative button is not shown at all.
  NativeInterface::SystemAlert("First", "", "OK", std::nullopt, Recorder());
  NativeInterface::ShowAlert("Second", "", "OK", Recorder());
  EXPECT_EQ(game.TextOf("NativeAlert/title"), "First");
  EXPECT_FALSE(game.IsShown("negative"));
  Answer("positive");
  // Both alerts share the recorder, so a single answer proves that the second one's callback never
  // ran. It wasn't queued either, as no alert is left afterwards.
  EXPECT_THAT(answers, SizeIs(1));
  EXPECT_FALSE(game.IsShown("NativeAlert"));
}

TEST_F(Native, NeitherAFailedAlertNorAFailedCallbackBlocksTheNext) {
  // Without its template the alert can't be built and the call throws. The one-alert rule must not
  // count this attempt as open, or the next alert would be ignored.
  engine::Templates::Unregister(AlertFace::kTemplate);
  game.ExpectError(AlertFace::kTemplate);
  EXPECT_ANY_THROW(NativeInterface::ShowAlert("Lost", "", "OK", Recorder()));
  engine::Templates::Register(AlertFace::kTemplate, BuildNativeAlert);

  game.ExpectError("the callback failed");
  // The exception is reported as an error, and the alert must still be closed and cleared for
  // "Last".
  NativeInterface::ShowAlert("Next", "", "OK", [](bool) { throw std::runtime_error("the callback failed"); });
  Answer("positive");
  NativeInterface::ShowAlert("Last", "", "OK", Recorder());
  Answer("positive");
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Native, TheBackKeyClosesOnlyTheFaceInFront) {
  const engine::Ref<AlertFace> below = Face::Open<AlertFace>(AlertFace::kTemplate);
  const engine::Ref<AlertFace> above = Face::Open<AlertFace>(AlertFace::kTemplate);
  // The tap lands where the lower face has its button, but the upper face covers it.
  EXPECT_FALSE(game.TapPoint(*below->positiveButton));
  game.Back();
  // A Ref turns false once its object is destroyed, so this reads: the lower face lives, the upper
  // one is gone and the pause still holds.
  EXPECT_TRUE(below && !above && Application::IsPaused());
  game.Back();
  // Closing the last face must also end the pause and remove the back-key listener, or later key
  // presses would still be captured.
  EXPECT_FALSE(below || Application::IsPaused() || engine::Input::OnBackKeyCaptured.HasListeners());
}

TEST_F(Native, OnlyWebAddressesAndTheGamesOwnPagesAreOpened) {
  // The shell characters in the first address must arrive unchanged, neither run nor stripped.
  // Refused are other schemes, option-like text, unknown pages, paths that climb out and an
  // address with a line break.
  for (const char* url : {"https://example.org/?q=$(id)", "page:privacy", "file:///etc/passwd", "--help", "",
                          "page:../Tarnwick", "page:none", "javascript:alert(1)", "https://a\nb"}) {
    NativeInterface::OpenURL(url);
  }
  // The package name is not passed on; the local store page opens instead.
  NativeInterface::OpenStore("com.tarnwick.other");
  EXPECT_THAT((Game::Service<Device, LocalDevice>().OpenedUrls()),
              ElementsAre("https://example.org/?q=$(id)", "page:privacy", "page:store"));
}

TEST_F(Native, APictureFromTheAlbumIsSavedOnlyUnderABareName) {
  ASSERT_TRUE(engine::files::Replace(game.DataDir() / LocalPlugin::kAlbumFile, "pixels"));
  std::vector<std::string> paths;
  // The first name would leave the pictures folder, so its callback is never called and only
  // me.png is reported.
  for (const char* name : {"../prefs.sqlite", "me.png"}) {
    NativeInterface::SelectAlbum(64, 64, name, [&](std::string path) { paths.push_back(std::move(path)); });
    game.Frames(2);
  }
  EXPECT_THAT(paths, ElementsAre(game.DataDir() / "pictures/me.png"));
}

TEST_F(Native, APictureIsSharedOnceItMayBeStoredAndOtherwiseTheTextAlone) {
  auto& permissions = Game::Service<NativePlugin, LocalPlugin>().permissions;
  const engine::Texture picture(4, 4, kWhite);
  // Both rounds use the same recorder, yet only one "picture" entry and one answer, true, may
  // result.
  for (const int permission : {NativePlugin::kPermissionToRequest, NativePlugin::kPermissionRefused}) {
    permissions["android.permission.WRITE_EXTERNAL_STORAGE"] = permission;
    NativeInterface::ShowShare("Look", "Three stars", picture, Recorder());
    game.Frames(2);
  }
  Answer("negative");

  EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "shot.png"));
  EXPECT_THAT(ReadEvents(game, LocalDevice::kSharesFile), ElementsAre(Field(&WrittenEvent::name, "picture")));
  EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
