/*
 * Checks when interstitials, videos and banners may show, how they lock the screen and what they
 * report, and how their configuration is read. A zone names a place, a direction and a rest in
 * seconds; the tests put such a table into the game's resources before it starts. They then let
 * game time pass and ask AdManager, the screen or the event log. Ad network faults such as missing
 * fill or expired ads are set on AdNetwork, where preparation before the start also affects the
 * first loads.
 */
#include "core/navigation/scene.h"
#include "engine/storage/files.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/banner_anchor.h"
#include "platform/core/context.h"
#include "platform/orientation/orientation_observer.h"
#include "services/plugin/local_plugin.h"
#include "services/remote_config/local_remote_config.h"
#include "support/events.h"
#include "support/platform.h"
#include "support/shop.h"

namespace {

using namespace testing;
using namespace lobby;
using namespace shop;

AdManager& Ads() { return *Tarnwick::Context::AdManager(); }

Game WithZones(std::string zones) {
  GameSetup setup = ReturningPlayer();
  setup.resources["InterstitialZone.json"] = std::move(zones);
  return AtHome(std::move(setup));
}

Game WithStoreZone() { return WithZones(R"([{"Name": "StorePopup", "When": "IN", "Interval": 60}])"); }

// Asking has an effect: it uses up a pending SkipInterstitialOnce.
bool IsDue() { return Ads().IsPossibleToShowInterstitial("StorePopup", true); }

TEST(Interstitial, StandsBeforeItsPopupAndThenRestsForItsInterval) {
  Game game = WithStoreZone();
  // The zone covers the way in and not the way out, and its name is matched with regard to case.
  EXPECT_FALSE(Ads().IsPossibleToShowInterstitial("StorePopup", false));
  EXPECT_FALSE(Ads().IsPossibleToShowInterstitial("storepopup", true));
  game.Tap("MainScene/store");
  game.Wait(1);
  // The ad comes first: until it is closed the screen is locked and the popup waits.
  EXPECT_TRUE(Scene::IsLocked());
  EXPECT_FALSE(game.IsShown("StorePopup"));
  CloseAd(game);
  EXPECT_TRUE(game.CanTap("StorePopup/close"));
  // An ad closed without a tap on it ends in fail, while the tapped one in the resume test ends in
  // success.
  EXPECT_THAT(EventValuesOf(game, "impression"),
              ElementsAre(ElementsAre("chance", "StorePopup", "HouseAds", "INTERSTITIAL"), Contains("delay"),
                          Contains("fail")));

  // The rest is 60 seconds: 59 seconds after the close it still holds, at 61 it is over.
  game.Wait(59);
  EXPECT_FALSE(IsDue());
  game.Wait(2);
  EXPECT_TRUE(IsDue());
}

TEST(Interstitial, TheNewestSkipWindowCountsAndSkipOnceCostsOneQuestion) {
  Game game = WithStoreZone();
  Ads().SkipInterstitial(180);
  game.Wait(1);
  // The later call replaces the longer window. Four seconds into the 5 the ad is still held back,
  // at six it is due, although the first window would have run to 180.
  Ads().SkipInterstitial(5);
  game.Wait(4);
  EXPECT_FALSE(IsDue());
  game.Wait(2);
  EXPECT_TRUE(IsDue());

  Ads().SkipInterstitialOnce();
  // This question uses up the single skip, although the table has no zone of that name, so the
  // store's zone is free again right after it.
  EXPECT_FALSE(Ads().IsPossibleToShowInterstitial("resume", true));
  EXPECT_TRUE(IsDue());
}

TEST(Interstitial, GreetsAReturningPlayerButNotOneWhoComesFromAVideoOrAPurchase) {
  // With an interval of 0 there is no rest, so an ad that stays away on a return does so because
  // of the video or the purchase.
  Game game = WithZones(R"([{"Name": "resume", "When": 1, "Interval": 0}])");
  Ads().ShowVideo("rewardad");
  WatchVideo(game);
  OpenPopup(game, "StorePopup");
  game.Tap("StorePopup/10000coins");
  // The purchase still excuses the return after 51 seconds at the open sheet.
  game.Wait(51);
  game.Tap("PurchaseSheet/cancel");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("HouseAd"));

  game.Minimise();
  EXPECT_FALSE(game.IsShown("HouseAd")) << "a video excuses the next return too";
  // The video's excuse was spent on the return before, so this one is greeted.
  game.Minimise();
  game.Tap("HouseAd/install");
  CloseAd(game);
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("HouseAd"));
  EXPECT_THAT(EventValuesOf(game, "impression").back(), ElementsAre("success", "resume", _, _));
  EXPECT_THAT(EventsNamed(game, "af_ad_clicked", "attribution.jsonl"), SizeIs(1));
}

TEST(Interstitial, OneThatHasExpiredAnswersAndIsLoadedAgain) {
  Game game = WithZones(R"([{"Name": "StorePopup", "When": "IN", "Interval": 0}])");
  AdNetwork().ExpireLoadedAds();
  // The error arises when the popup asks for the ad, so it has to be announced beforehand. The
  // popup then opens without an ad, and a fresh one is loaded for the next time.
  game.ExpectError("admob_is_not_loaded");
  OpenPopup(game, "StorePopup");
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("StorePopup/close"));
  EXPECT_TRUE(IsDue());
}

TEST(Interstitial, StoppingTheAdsWhileOneShowsStillLiftsTheLock) {
  Game game = WithStoreZone();
  game.Tap("MainScene/store");
  // A few frames bring the ad onto the screen, so that Stop meets it while it is open. Its close
  // must still reach the code that lifts the lock and opens the popup. Stop drops the loaded
  // interstitial but leaves the video available.
  game.Frames(3);
  Ads().Stop();
  CloseAd(game);
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_TRUE(game.CanTap("StorePopup/close"));
  EXPECT_FALSE(Ads().InterstitialInst()->IsLoaded());
  EXPECT_TRUE(Ads().IsPossibleToShowVideo());
}

TEST(Ads, WithoutFillARequestFailsLaterAndLoadingIsTriedAgain) {
  Game game = GameWithPlatform({.prepare = [] { AdNetwork().hasFill = false; }});
  Ads().Run(AdManager::kUseVideo | AdManager::kUseInterstitial);
  std::vector<bool> answers;
  Ads().ShowVideo("rewardad", [&](bool isEarned) { answers.push_back(isEarned); });
  // The refusal does not come from within ShowVideo but within the next two frames, so a caller
  // has to be ready for a late answer.
  EXPECT_THAT(answers, IsEmpty());
  game.Frames(2);
  EXPECT_THAT(answers, ElementsAre(false));

  AdNetwork().hasFill = true;
  // A failed load is repeated after about half a minute: nothing is there after 28 seconds, and
  // both kinds are after 31.
  game.Wait(28);
  EXPECT_FALSE(Ads().IsPossibleToShowVideo());
  game.Wait(3);
  EXPECT_TRUE(Ads().IsPossibleToShowVideo());
  EXPECT_TRUE(Ads().InterstitialInst()->IsLoaded());
}

TEST(Ads, AMinimisedWindowDoesNotWatchTheVideo) {
  Game game = AtHome();
  std::vector<bool> answers;
  Ads().ShowVideo("rewardad", [&](bool isEarned) { answers.push_back(isEarned); });
  game.Tap("HouseAd/install");
  // A minute away would be time enough for a video, but it does not count as watching, so the
  // answer is false and no reward is earned.
  game.Minimise(TimeSpan::Minutes(1));
  game.Back();
  game.Frames(2);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(Scene::IsLocked());
}

TEST(Ads, AreImpersonalInEuropeWithoutConsent) {
  const std::tuple<const char*, int, const char*> cases[] = {{"DE", 0, "1"}, {"DE", 1, "0"}, {"US", 0, "0"}};
  for (const auto& [country, isAgreed, npa] : cases) {
    // Consent is stored before the start so that it already stands when the ads are first
    // requested. Of the three cases, DE without consent alone asks for impersonal ads.
    const Game game = GameWithPlatform({.settings = {{"country", country}}, .prepare = [isAgreed = isAgreed] {
                                          Prefs::SetString("TOS_Agreed", "yes");
                                          Prefs::SetString("Targeting_Ads_Agreed", isAgreed ? "yes" : "no");
                                        }});
    EXPECT_EQ(AdNetwork().lastRequest.extras["npa"], npa) << country << isAgreed;
  }
}

TEST(Banner, ShowsInItsRunModeAndAnchorsMakeRoomForIt) {
  Game game = AtHome();
  Object& bar = game.Get("MainScene").AddChild("bar");
  bar.Add<BannerAnchor>();
  game.Frames(2);
  EXPECT_FLOAT_EQ(bar.GetTransform().Position().y, -10);

  Ads().Stop();
  // Banners have to be named in the run mode; the usual start leaves them out, which is why the
  // bar first sits at -10.
  Ads().Run(AdManager::kUseVideo | AdManager::kUseBanner);
  BannerAnchor::SetBannerActive(true);
  // SetBannerActive moves the anchors at once, without a frame in between. Dividing by 36 turns
  // pixels into scene units: a banner 90 pixels high would lift the bar by 2.5, from -10 to -7.5.
  EXPECT_FLOAT_EQ(bar.GetTransform().Position().y,
                  -10 + static_cast<float>(Ads().GetBannerHeightInPixel()) / 36);
  game.Tap("HouseBanner");
  CloseAd(game);
  EXPECT_THAT(EventValuesOf(game, "impression"), ElementsAre(ElementsAre("delay", "banner", _, "BANNER", "0"),
                                                             ElementsAre("success", "banner", _, _)));

  Ads().Stop();
  game.Frames(2);
  EXPECT_FALSE(game.IsShown("HouseBanner"));
  EXPECT_FALSE(game.IsShown("BannerBackground"));
}

// A desktop window stays wide, so only the end of the device's rotation lock turns the screen, back to
// landscape.
TEST(Banner, AnchorsArePlacedAgainWhenTheScreenTurns) {
  Game game = AtHome();
  Object& bar = game.Get("MainScene").AddChild("bar");
  bar.Add<BannerAnchor>();
  game.Frames(2);
  const float anchored = bar.GetTransform().LocalPosition().y;

  auto& plugin = Game::Service<NativePlugin, LocalPlugin>();
  plugin.isRotationLocked = true;
  game.Minimise();
  EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::Portrait);
  // Pushes the bar out of place by hand. Without this the last check would hold even if the turn
  // placed nothing.
  bar.GetTransform().SetLocalY(anchored + 5);
  plugin.isRotationLocked = false;
  game.Minimise();
  game.Frames(3);
  EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().y, anchored);
}

TEST(AdConfiguration, RemoteZonesCountFromTheNextStartUntilAnUpdate) {
  Game game = GameWithPlatform();
  // The file is replaced before the restart, because the remote values are fetched during the
  // start; the wait lets them arrive. ASSERT_TRUE leaves just this lambda, not the test.
  const auto restartWith = [&game](std::string_view remote) {
    ASSERT_TRUE(engine::files::Replace(game.DataDir() / LocalRemoteConfig::kFileName, remote));
    game.Restart();
    StartPlatform(game);
    game.Wait(1);
  };
  const auto hasRemoteZone = [] { return AdManager::Config()->IsMatchCondition("MainScene", true); };

  // These zones are stored during this start and count from the next one, which is why the
  // malformed list below is met with the zone already in force.
  restartWith(R"({"adconfig": [{"Name": "MainScene", "When": "IN", "Interval": 600}]})");
  EXPECT_FALSE(hasRemoteZone());
  game.ExpectError("Configuration JsonDeserializationException");
  restartWith(R"({"adconfig": [{"Name": 7}]})");
  EXPECT_TRUE(hasRemoteZone());
  restartWith("{}");
  EXPECT_TRUE(hasRemoteZone()) << "the malformed list was not stored";

  // Another app version discards the stored zones, and the empty remote reply brings no new ones.
  game.Setup().settings["appVersion"] = "9.9.9";
  restartWith("{}");
  EXPECT_FALSE(hasRemoteZone());
  EXPECT_EQ(AdManager::Config()->Validate(), "success");
}

TEST(AdConfiguration, AMalformedTableIsLoggedAndTheGameGoesOnWithoutIt) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"adconfig.android.json", "{\"order\":\n  [}", "on Line:2  Col:4"},
      {"adconfig.android.json", R"({"order": [{"adType": "VIDEO"}]})", "JsonDeserializationException"},
      {"InterstitialZone.json", R"({"Name": "ResultPopup"})", "no list"},
      {"InterstitialZone.json", R"([{"Name": "ResultPopup", "When": "out", "Interval": 1}])", "no direction"},
      {"InterstitialZone.json", R"([{"Name": "ResultPopup", "When": 2, "Interval": 4294967297}])",
       "whole number"},
  };
  for (const auto& [resource, content, complaint] : cases) {
    SCOPED_TRACE(content);
    GameSetup setup = ReturningPlayer();
    setup.resources[resource] = content;
    // The game is built directly and not through AtHome, so that the error can be announced before
    // the start reaches the main scene.
    Game game(std::move(setup));
    game.ExpectError(complaint);
    AwaitScene(game, "MainScene");
    EXPECT_FALSE(Ads().IsPossibleToShowInterstitial("ResultPopup", false));
  }
}

}  // namespace
