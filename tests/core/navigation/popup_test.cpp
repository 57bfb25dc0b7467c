/*
 * Opens, queues and closes popups over the scene "Home" and checks the messages, the depths and
 * the curtains that result. Of all the screens, just the topmost may be uncovered, and an overlay
 * counts as lying below the popups. Popups take half a second to open or close, so a test either
 * settles first or acts in the middle of an animation on purpose.
 */
#include "core/navigation/stage.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupStack : public Stage {
 protected:
  PopupStack() { EnterHome(); }

  void Open(const char* name, Scene::OnClose onClose = {}) {
    Scene::ShowPopup(name, {}, std::move(onClose));
    Settle();
    heard.clear();
  }

  void Close(const char* name, Value result = {}) {
    EXPECT_TRUE(Scene::ClosePopup(name, std::move(result)));
    Settle();
  }
};

TEST_F(PopupStack, TheOpenerHearsOfTheCloseBeforeTheFollowUpsOpenInOrder) {
  // Nothing is open yet, so the queued popup opens at once; the next two wait for their turn.
  Scene::QueuePopup(
      "A", 1, [this](const Value& result) { heard.push_back(fmt::format("closed({})", result.Or(0))); });
  Scene::QueuePopup("B");
  Scene::QueuePopup("C", 3);
  Settle();
  EXPECT_THAT(Heard(), ElementsAre("A.DoDataExchange", "A.OnEnterPopup(1)", "A.OnDidEnterPopup"));
  EXPECT_FALSE(Scene::IsPopupOpen("B"));

  Close("A", 9);
  EXPECT_THAT(Heard(), ElementsAre("A.OnWillLeavePopup", "A.OnLeavePopup", "closed(9)", "B.DoDataExchange",
                                   "B.OnEnterPopup(B)", "B.OnDidEnterPopup"));
  // "A" has left, so "B" takes the lowest popup depth, 6, and not the 7 it would have on top of
  // another.
  EXPECT_EQ(DepthOf("B"), 6);
  Close("B");
  EXPECT_THAT(Heard(), Contains("C.OnEnterPopup(3)"));
  Close("C");
  EXPECT_FALSE(Scene::IsPopupOpen() || IsCovered("Home"));
}

TEST_F(PopupStack, APopupOpenedOnCloseGoesBeforeTheFollowUp) {
  Open("A", [](const Value&) { Scene::ShowPopup("C"); });
  Scene::QueuePopup("B");
  Close("A");
  // The callback runs before the queue is looked at, so "C" comes first and "B" waits until "C"
  // has closed.
  EXPECT_TRUE(game.IsShown("C") && !game.IsShown("B"));
  EXPECT_EQ(DepthOf("C"), 6);
  Close("C");
  EXPECT_TRUE(game.IsShown("B") && !IsCovered("B") && IsCovered("Home"));
  EXPECT_EQ(DepthOf("B"), 6);
}

TEST_F(PopupStack, OnlyTheTopScreenIsUncovered) {
  Scene::ShowOverlay("Notice");
  EXPECT_THAT(Heard(), ElementsAre("Notice.DoDataExchange", "Notice.OnEnterUIOveray(Notice)"));
  Open("A");
  Open("B");
  EXPECT_EQ(DepthOf("B"), 7);
  EXPECT_TRUE(IsCovered("Home") && IsCovered("Notice") && IsCovered("A") && !IsCovered("B"));

  EXPECT_TRUE(Scene::SendMessage<IHandlerBase>("Ping"));
  // A message to all handlers goes to the scene first, then to the popups from the top down, and
  // last to the overlay.
  EXPECT_THAT(Heard(), ElementsAre("Home.Ping", "B.Ping", "A.Ping", "Notice.Ping"));

  Close("B");
  EXPECT_TRUE(IsCovered("Home") && !IsCovered("A"));
  Close("A");
  EXPECT_FALSE(IsCovered("Home") || IsCovered("Notice"));
  // No popup is left to take the message, and the result says so.
  EXPECT_FALSE(Scene::SendMessage<IPopupWnd>("Ping"));
}

TEST_F(PopupStack, APopupThatOpensOrClosesTakesNoInput) {
  Scene::ShowPopup("A");
  // The popup is still opening. Releasing a lock in that time must not uncover it early.
  Scene::Lock();
  Scene::Unlock();
  heard.clear();
  game.Back();
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_TRUE(IsCovered("A"));
  EXPECT_FALSE(Scene::ClosePopup("A"));

  Settle();
  game.Back();
  EXPECT_THAT(Heard(), ElementsAre("A.OnDidEnterPopup", "A.OnEscape"));

  Settle();
  Scene::ClosePopup("A");
  game.Back();
  EXPECT_THAT(Heard(), ElementsAre("A.OnWillLeavePopup"));
  EXPECT_TRUE(IsCovered("A"));
}

TEST_F(PopupStack, APopupOpenedWhileItsSceneEntersKeepsTheSceneCovered) {
  // The recorded line ends with the argument, as in "Map.OnEnterScene(Map)", so only its beginning
  // is compared. The popup thus opens before the change is over, and the end of the change must
  // not uncover the scene beneath it.
  onMessage = [](const std::string& line) {
    if (line.starts_with("Map.OnEnterScene")) Scene::ShowPopup("A");
  };
  Scene::ChangeTo("Map");
  Settle();
  EXPECT_TRUE(IsCovered("Map") && !IsCovered("A") && !Scene::IsLocked());
}

TEST_F(PopupStack, ASceneThatIsLeftWhileAPopupClosesStaysCovered) {
  Open("A");
  Scene::ClosePopup("A");
  // The popup needs 0.5 seconds to close and the scene is left after 0.3, so the popup is gone at
  // 0.6 while the fade still runs. Its end must not uncover "Home".
  game.Wait(0.3);
  Scene::ChangeTo("Map");
  game.Wait(0.3);
  EXPECT_TRUE(!game.IsShown("A") && IsCovered("Home"));
  Settle();
  EXPECT_FALSE(IsCovered("Map"));
}

TEST_F(PopupStack, APopupMayFollowItselfButNotOneThatLiesOnIt) {
  Open("A");
  // While "A" is on top, a second "A" can wait for it to close. Once "B" lies on it, the same call
  // is refused with an error.
  Scene::QueuePopup("A", 2);
  Close("A");
  EXPECT_THAT(Heard(), Contains("A.OnEnterPopup(2)"));
  EXPECT_FALSE(IsCovered("A"));

  Open("B");
  game.ExpectError("'A' popup aleady shown.");
  Scene::QueuePopup("A");
}

TEST_F(PopupStack, AnUnknownPopupIsRefused) {
  game.ExpectError("'Nothing' popup not found.");
  EXPECT_FALSE(Scene::ShowPopup("Nothing"));
  EXPECT_FALSE(Scene::IsPopupOpen() || IsCovered("Home"));
}

TEST_F(PopupStack, ACurtainGrowsWithTheWindow) {
  Open("A");
  game.Resize(2100, 900);
  // The curtain must still reach past both edges of the wider view, or touches there would get
  // through to the covered scene.
  EXPECT_GT(game.Get<BoxCollider>("Home/curtain").size.x, Scene::SceneCamera()->ViewSize().x);
}
