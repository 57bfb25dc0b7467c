/*
 * Checks how a version is read from a store's reply and when the home screen announces a newer
 * release. FakeStore notes each address and holds the callback, so a test decides when the store
 * answers and with what. Entering home sends the request, so EnterHomeAgain comes before a further
 * Answer. The day kept in Prefs limits the notice to once a day.
 */
#include "meta/home/store_version.h"

#include "core/navigation/scene.h"
#include "platform/core/context.h"
#include "platform/core/platform_context.h"
#include "services/http/http_client.h"
#include "support/lobby.h"

using namespace lobby;
using Store = PlatformContext::StoreType;

namespace {

constexpr const char* kNoticeDay = "SHOW_UPDATEPOPUP_TIME";

// The empty text is padded to 100 blanks, because a page with fewer than 100 characters after the
// heading yields no version.
std::string DetailsPage(std::string_view version) {
  return fmt::format("<div>Current Version</div><span class=\"h2\">{}</span>{:100}", version, "");
}

std::string Lookup(std::string_view version) {
  return fmt::format(R"({{"resultCount": 1, "results": [{{"version": "{}"}}]}})", version);
}

struct FakeStore : HttpClient {
  void Send(HttpRequest request, Callback done) override {
    asked.push_back(request.url);
    // Just the latest callback is kept; an earlier request can no longer be answered.
    answer = std::move(done);
  }
  std::vector<std::string> asked;
  Callback answer;
};

class StoreCheck : public testing::Test {
 protected:
  static GameSetup PlayerOfVersion142() {
    GameSetup setup = ReturningPlayer();
    setup.settings = {{"appVersion", "1.4.2"},
                      {"googleStoreUrl", "https://play.example"},
                      {"appleStoreUrl", "https://apps.example/"}};
    // A new FakeStore at every start begins with an empty list, which lets IsOffWithoutAnAddress
    // tell that the second start asked nothing.
    setup.onEveryStart = [] { Services::Provide<HttpClient, FakeStore>(); };
    return setup;
  }

  static FakeStore& Http() { return Game::Service<HttpClient, FakeStore>(); }

  void EnterHomeAgain() {
    game.Tap("MainScene/map");
    AwaitScene(game, "PackageScene");
    game.Tap("PackageScene/close");
    AwaitScene(game, "MainScene");
  }

  // Tells whether the notice came, and dismisses it.
  bool Answer(std::string body) {
    Http().answer({.status = 200, .body = std::move(body)});
    game.Wait(1);
    if (PopupName() != "StoreUpdatePopup") return false;
    game.Tap("StoreUpdatePopup/update");
    AwaitNoPopup(game);
    return true;
  }

  Game game = AtHome(PlayerOfVersion142());
};

TEST(StoreVersion, IsReadFromTheHundredCharactersAfterItsHeading) {
  // Tags, blanks and Latin letters drop out while digits, dots and Hangul stay, so numbers within
  // the window run together: 1.5.3 and 4.1 become 1.5.34.1.
  EXPECT_EQ(VersionOnDetailsPage(DetailsPage("1.5.3</span><b>Requires 4.1")), "1.5.34.1");
  EXPECT_EQ(VersionOnDetailsPage(DetailsPage("기기 é 2.0")), "기기2.0");
  EXPECT_EQ(VersionOnDetailsPage("Current Version 1.5"), std::nullopt);
  EXPECT_EQ(VersionOnDetailsPage(std::string(200, '1')), std::nullopt);
  for (const char* noLookup : {"", "[]", R"({"results": []})", R"({"results": [{"version": 2}]})"}) {
    EXPECT_EQ(VersionInLookup(noLookup), std::nullopt) << noLookup;
  }
}

TEST_F(StoreCheck, AnnouncesANewReleaseOnceADay) {
  EXPECT_THAT(Http().asked,
              testing::ElementsAre("https://play.example/store/apps/details?id=com.tarnwick.cardmere&hl=en"));
  EXPECT_TRUE(Answer(DetailsPage("1.5.0")));
  EXPECT_EQ(Prefs::GetString(kNoticeDay), "2026/03/02");
  EnterHomeAgain();
  EXPECT_FALSE(Answer(DetailsPage("1.5.0")));

  // Yesterday's date makes the same release news again.
  Prefs::SetString(kNoticeDay, "2026/03/01");
  EnterHomeAgain();
  EXPECT_TRUE(Answer(DetailsPage("1.5.0")));
}

TEST_F(StoreCheck, ForgetsTheDayOnlyWhenTheStoreAgrees) {
  const struct {
    Store store;
    std::string reply;
    bool keepsDay;
  } cases[] = {
      {Store::GoogleStore, DetailsPage("1.4.3"), false},
      {Store::GoogleStore, DetailsPage("Varies"), true},
      {Store::AppleStore, Lookup("1.4.3"), true},
      {Store::AppleStore, Lookup("1.4.2"), false},
      {Store::AppleStore, "<html>", true},
  };
  for (const auto& [store, reply, keepsDay] : cases) {
    // Must be set before home is entered, since the request goes out then.
    Tarnwick::Context::TNPlatform()->storeType = store;
    Prefs::SetString(kNoticeDay, "2026/03/01");
    EnterHomeAgain();
    EXPECT_FALSE(Answer(reply)) << reply;
    EXPECT_EQ(Prefs::HasKey(kNoticeDay), keepsDay) << reply;
  }
  EXPECT_EQ(Http().asked.back(), "https://apps.example/lookup?bundleId=com.tarnwick.cardmere");
}

TEST_F(StoreCheck, IgnoresAnAnswerThatComesAfterThePlayerHasLeft) {
  // The first request is still open here, so its callback runs after the home scene has gone.
  game.Tap("MainScene/map");
  AwaitScene(game, "PackageScene");
  EXPECT_FALSE(Answer(DetailsPage("2.0.0")));
}

TEST_F(StoreCheck, IsOffWithoutAnAddress) {
  game.Setup().settings.erase("googleStoreUrl");
  ComeBack(game);
  EXPECT_THAT(Http().asked, testing::IsEmpty());
}

}  // namespace
