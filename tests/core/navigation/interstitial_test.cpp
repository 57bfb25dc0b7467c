/*
 * Runs the navigator with an ad set to appear on entering popup "A" and scene "Map", and checks
 * what happens beneath it. A popup waits until its ad is closed, while a scene changes at once
 * behind it; in both cases input stays locked until then.
 */
#include "core/navigation/stage.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/dizud_izuv.h"
#include "platform/core/context.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ScreensWithAds : public Stage {
 protected:
  ScreensWithAds()
      : Stage({.resources = {{"InterstitialZone.json", R"([{"Name": "A", "When": "IN", "Interval": 0},
                                                           {"Name": "Map", "When": "IN", "Interval": 0}])"}}}) {
    Tarnwick::Context::AdManager()->Run(AdManager::kUseInterstitial);
    EnterHome();
    game.Wait(5);
  }

  void CloseAd() {
    // The back key is pressed after six seconds, and input must be free again within one more.
    game.Wait(6);
    game.Back();
    EXPECT_TRUE(game.WaitUntil([] { return !Scene::IsLocked(); }, 1));
    game.Frames(2);
  }
};

TEST_F(ScreensWithAds, APopupOpensAfterItsAdWithoutItsAnimation) {
  Scene::ShowPopup("A");
  Settle();
  EXPECT_TRUE(Scene::IsLocked());
  EXPECT_THAT(Heard(), IsEmpty());
  CloseAd();
  // All three messages arrive within a few frames, far less than the half second that the popup's
  // animation would take.
  EXPECT_THAT(Heard(), ElementsAre("A.DoDataExchange", "A.OnEnterPopup(A)", "A.OnDidEnterPopup"));
  EXPECT_TRUE(IsCovered("Home") && !IsCovered("A"));
}

TEST_F(ScreensWithAds, TheSceneChangesBeneathItsAd) {
  Scene::ChangeTo("Map");
  game.Frames(4);
  EXPECT_THAT(Heard(), Contains("Map.OnDidEnterScene"));
  EXPECT_TRUE(Scene::IsLocked());
  CloseAd();
  EXPECT_FALSE(IsCovered("Map"));
}

TEST_F(ScreensWithAds, APayingPlayerSeesNone) {
  Tarnwick::Store::DizudIzuv::SetIsRich(true);
  Scene::ShowPopup("A");
  // Checked without waiting, so the popup must be there at once and no ad may have locked the
  // input.
  EXPECT_TRUE(game.IsShown("A") && !Scene::IsLocked());
}
