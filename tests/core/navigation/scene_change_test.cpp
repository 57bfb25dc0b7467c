/*
 * Changes scenes and checks the order of messages, the input lock, the history and the transition
 * effects. A change tells the old scene that it will leave, hides the view, swaps the scenes while
 * nothing can be seen, and shows the new one before it unlocks input. Many waits are chosen to
 * stop within a particular phase, so changing the length of a transition means changing them too.
 */
#include "core/navigation/stage.h"
#include "core/transitions/gui_scene_fader.h"
#include "core/transitions/gui_scene_spotlight.h"
#include "engine/objects/engine_scenes.h"

using testing::ElementsAre;
using testing::IsEmpty;

using SceneChange = Stage;

TEST_F(SceneChange, TheFirstOneOnlyEntersAndNotesTheBootTime) {
  Scene::ChangeTo("Home");
  // There is no scene to leave, so the new one is entered within the call and only the second half
  // of the fade remains, about 0.5 seconds.
  EXPECT_THAT(Heard(), ElementsAre("Home.DoDataExchange", "Home.OnEnterScene(Home)"));
  EXPECT_FALSE(game.IsShown("Map"));
  Settle();
  EXPECT_THAT(Heard(), ElementsAre("Home.OnDidEnterScene"));
  const float bootTime = Prefs::GetFloat("boottime");
  EXPECT_NEAR(bootTime, 0.5, 0.1);

  Scene::ChangeTo("Map");
  Settle();
  // The boot time is noted once; a later change must not overwrite it.
  EXPECT_EQ(Prefs::GetFloat("boottime"), bootTime);
}

TEST_F(SceneChange, FadesThroughBlackWithInputLocked) {
  EnterHome();
  Scene::ChangeTo("Map", 7);
  // Just before the swap: the picture is almost black, "Home" has not left yet, and the back key
  // must go unheard.
  game.Wait(0.45);
  game.Back();
  EXPECT_THAT(Heard(), ElementsAre("Home.OnWillLeaveScene"));
  EXPECT_TRUE(IsCovered("Home"));
  EXPECT_GT(GUISceneFader::Instance().FadeColor().a, 0.9);

  // Now 0.65 seconds in, the scenes are swapped but the new one is still covered and locked until
  // the fade ends.
  game.Wait(0.2);
  EXPECT_THAT(Heard(), ElementsAre("Home.OnLeaveScene", "Map.DoDataExchange", "Map.OnEnterScene(7)"));
  EXPECT_FALSE(game.IsShown("Home"));
  EXPECT_TRUE(Scene::IsLocked() && IsCovered("Map"));

  game.Wait(0.5);
  EXPECT_THAT(Heard(), ElementsAre("Map.OnDidEnterScene"));
  EXPECT_FALSE(Scene::IsLocked() || IsCovered("Map"));
  EXPECT_EQ(GUISceneFader::Instance().FadeColor().a, 0);
}

TEST_F(SceneChange, AnUnknownSceneChangesNothing) {
  EnterHome();
  game.ExpectError("'Nowhere' scene not found.");
  Scene::ChangeTo("Nowhere");
  Settle();
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(Scene::IsLocked());
}

TEST_F(SceneChange, TheHistoryKeepsTheTenNewestAndGoingBackAddsNone) {
  EnterHome();
  // Eleven changes leave one more scene behind than the history holds, so the oldest is dropped.
  // The last change, number 10, goes to "Map", so the first step back reaches "Home".
  for (int change = 0; change < 11; ++change) {
    Scene::ChangeTo(change % 2 == 0 ? "Map" : "Home");
    Settle();
  }
  int stepsBack = 0;
  // If going back added to the history, the loop would not end by itself; the limit of 20 stops it
  // then.
  for (; Scene::Back() && stepsBack < 20; ++stepsBack) {
    Settle();
    EXPECT_EQ(Scene::CurrentScene()->Name(), stepsBack % 2 == 0 ? "Home" : "Map");
  }
  EXPECT_EQ(stepsBack, 10);
}

TEST_F(SceneChange, TheBackKeyCountsOnceASecond) {
  EnterHome();
  game.Back();
  game.Wait(0.5);
  game.Back();
  EXPECT_THAT(Heard(), ElementsAre("Home.OnEscape"));
  game.Wait(0.6);
  game.Back();
  // This press comes 1.1 seconds after the one that counted but 0.6 after the ignored one, so an
  // ignored press does not start the second anew.
  EXPECT_THAT(Heard(), ElementsAre("Home.OnEscape"));
}

TEST_F(SceneChange, EverySpotlightClosesFullyAndGoesAway) {
  EnterHome();
  for (const char* kind : {"Spotlight", "StarSpotlight", "HexagonSpotlight", "Custom"}) {
    SCOPED_TRACE(kind);
    Scene::SetTransitionName(kind);
    Scene::ChangeTo("Map");
    // The custom transition has its own image object; the other three share one name.
    const std::string spot = Scene::TransitionName() == "Custom" ? "spotImg" : "spot";
    EXPECT_NEAR(game.Get(spot).GetTransform().LocalScale().x, 81.6, 0.1);
    game.Wait(0.6);
    // The spot must shrink to exactly zero, since a remainder would leave a hole through which the
    // swap is seen.
    EXPECT_EQ(game.Get(spot).GetTransform().LocalScale().x, 0);
    Settle();
    EXPECT_FALSE(game.IsShown(GUISceneSpotlight::kSpotlightTag));
  }
}

TEST_F(SceneChange, AnotherEngineSceneBringsItsOwnScreens) {
  // The fixture's own screens go first, so that just those of the loaded engine scene are left to
  // be found.
  game.Get("Stage").Destroy();
  for (const char* name : {"First", "Second"}) {
    engine::EngineScenes::Register(name, [this](Object& roots) { BuildScreens(roots); });
  }
  engine::EngineScenes::Load("First");
  game.Frames(2);
  EnterHome();
  const Ref<Object> oldHome = Scene::CurrentScene();

  Scene::ChangeEngineScene("Second", "Map", 7, "PASS");
  game.Wait(4);
  EXPECT_THAT(Heard(), ElementsAre("Home.OnWillLeaveScene", "Home.OnLeaveScene", "Map.DoDataExchange",
                                   "Map.OnEnterScene(7)", "Map.OnDidEnterScene"));
  // The reference turns empty once its object is destroyed, which shows that the first engine
  // scene's screens were really removed.
  EXPECT_FALSE(oldHome);
  EXPECT_EQ(Scene::LoadingProgress(), 1);
  EXPECT_EQ(GUISceneFader::Instance().FadeColor().a, 0);
}
