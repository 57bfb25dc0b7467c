/*
 * Plays the animations of popups, pictures and buttons, and checks places, scales, colours and
 * callbacks at chosen moments. The fixture builds a popup or a picture on top of UiTest, which
 * supplies the game, the handler and helpers such as PlaceOf and ScaleOf. A typical case starts a
 * routine or a tween, lets time pass with Wait or Frames, and reads the object back by name.
 * Several cases interrupt one animation with another and check which of them wins. The Busy cases
 * turn to the widgets that cover the view. An error that a call should log is announced with
 * ExpectError before that call.
 */
#include "core/tasks/task_manager.h"
#include "engine/render/mesh_renderer.h"
#include "ui/animation/node_ext2.h"
#include "ui/animation/popup_animation.h"
#include "ui/animation/pudding_animation.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/button_showup_animation.h"
#include "ui/widgets/chain_pop_builder.h"
#include "ui/widgets/indicator_with_message.h"
#include "ui/widgets/message_block.h"
#include "ui/widgets/widget.h"

using namespace kit;
using testing::ElementsAre;
using TNCommon::NodeExt2;

namespace {

class Animations : public UiTest {
 protected:
  // Builds a popup frame with the given entrance and returns the animation handler found on its
  // root, so the cases work through the interface and not through a concrete animation.
  IAnimationHandler& BuildPopup(Entrance entrance) {
    return *BuildRoot([&](Object& root) { PopupFrame(root, *handler, entrance); }).Get<IAnimationHandler>();
  }
  // The picture has a child of its own, which lets the recursive fades be told from the plain
  // ones.
  Object& BuildPicture() {
    Build([](Node screen) { screen.Image("picture", "white").Image("child", "white"); });
    return game.Get("picture");
  }
};

TEST_F(Animations, APanelSlidesInFromBeyondTheViewAndOutAgain) {
  IAnimationHandler& popup = BuildPopup(Entrance::DROP);
  // The second pass shows that hiding leaves the popup fit to be shown again from the same
  // starting place.
  for (int time = 0; time < 2; ++time) {
    const RoutineHandle show = TaskManager::StartRoutine(popup.CoShowAnimation());
    // No frame has passed yet: starting the routine must itself put the panel at y = 20, or it
    // would be seen at its resting place first.
    EXPECT_THAT(PlaceOf("panel"), IsAt(0, 20));
    ASSERT_TRUE(game.WaitUntil([&] { return !show.IsRunning(); }, 1));
    EXPECT_THAT(PlaceOf("panel"), IsAt(0, 0));
    EXPECT_EQ(game.Get<Renderer>("veil").GetColor(), kVeil);

    const RoutineHandle hide = TaskManager::StartRoutine(popup.CoHideAnimation());
    ASSERT_TRUE(game.WaitUntil([&] { return !hide.IsRunning(); }, 1));
    EXPECT_THAT(PlaceOf("panel"), IsAt(0, 20));
    EXPECT_EQ(game.Get<Renderer>("veil").GetColor().a, 0);
  }
}

// The panel overshoots: at 0.15 it stands at 1.02 of its size, and at 0.3 it is back at exactly 1.
// Hiding has no such course, for the panel is gone as soon as the routine is started.
TEST_F(Animations, APanelPopsOverADarkeningVeil) {
  IAnimationHandler& popup = BuildPopup(Entrance::POP);
  TaskManager::StartRoutine(popup.CoShowAnimation());
  EXPECT_EQ(game.Get<Renderer>("veil").GetColor().a, 0);
  game.Wait(0.15);
  EXPECT_NEAR(game.Get<Renderer>("veil").GetColor().a, 0.784, 0.001);
  EXPECT_NEAR(ScaleOf("panel").x, 1.02, 0.001);
  game.Wait(0.15);
  EXPECT_EQ(ScaleOf("panel").x, 1);
  TaskManager::StartRoutine(popup.CoHideAnimation());
  EXPECT_FALSE(game.IsShown("panel"));
}

// A caller that waits on a routine would hang if the routine outlived its animation. So a second
// show has to end the first one's routine, and destroying the handler's object has to end the
// second one's. Two frames are allowed for a routine to notice.
TEST_F(Animations, TheRoutineOfASupersededOrDestroyedAnimationEnds) {
  for (const Entrance entrance : {Entrance::DROP, Entrance::POP}) {
    IAnimationHandler& popup = BuildPopup(entrance);
    const RoutineHandle first = TaskManager::StartRoutine(popup.CoShowAnimation());
    const RoutineHandle second = TaskManager::StartRoutine(popup.CoShowAnimation());
    game.Frames(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    handler->GetObject().Destroy();
    game.Frames(2);
    EXPECT_FALSE(second.IsRunning());
  }
}

// The last argument before the callback chooses what a finished fade-out switches off: false
// disables the renderer, true deactivates the object.
TEST_F(Animations, FadesSwitchTheRendererOrTheObject) {
  Object& picture = BuildPicture();
  const Sprite& sprite = *picture.Get<Sprite>();
  // A duration of 0 is a legal input and must still end with alpha 0 and the renderer disabled.
  NodeExt2::FadeOut(picture, 0, false);
  game.Wait(0.2);
  EXPECT_EQ(sprite.GetColor().a, 0);
  EXPECT_FALSE(sprite.IsEnabled());

  // The fade-in has to enable the renderer that the fade-out disabled, and it brings the child to
  // the same target alpha of 0.5.
  NodeExt2::FadeInRecursively(picture, 0.3f, 0.5f);
  game.Wait(0.3);
  EXPECT_TRUE(sprite.IsEnabled());
  EXPECT_EQ(game.Get<Sprite>("child").GetColor().a, 0.5f);

  std::vector<bool> wasActiveAtTheEnd;
  // The list catches two things at once. The callback comes a single time although two objects
  // fade, and it comes after the picture has been deactivated, so it records false.
  NodeExt2::FadeOutRecursively(picture, 0.3f, true,
                               [&] { wasActiveAtTheEnd.push_back(picture.IsActiveSelf()); });
  game.Wait(0.4);
  EXPECT_THAT(wasActiveAtTheEnd, ElementsAre(false));
}

// Draws nothing in a colour of its own.
class Uncoloured final : public Renderer {
 public:
  // Stands for a renderer that exists but can't be faded, which the look-up has to pass over.
  bool HasColor() const override { return false; }
  Rect LocalBounds() const override { return {}; }
  void Draw(engine::Painter& /*painter*/) const override {}
};

// Neither a fade-out nor a change of colour jumps a fade-in to its end: the new colour starts from where the
// fade-in has got to. Only the tweens keyed by the object itself are ended.
TEST_F(Animations, AFadeOutOrAChangeOfColourTakesOverAFadeInWhereItStands) {
  // Both ways lead to alpha 0 within one second, so the same checks serve for the two of them.
  const std::pair<const char*, void (*)(Object&)> takeOvers[] = {
      {"fade-out", [](Object& go) { NodeExt2::FadeOut(go, 1); }},
      {"change of colour", [](Object& go) { NodeExt2::ChangeColor(go, 1, kWhite.WithAlpha(0)); }},
  };
  for (const auto& [name, takeOver] : takeOvers) {
    SCOPED_TRACE(name);
    Object& go = Object::Create(name);
    const Sprite& sprite = go.Add<Sprite>("white");
    bool hasFadedIn = false, hasEndedTheObjectsOwn = false;
    NodeExt2::FadeIn(go, 1, 1, [&] { hasFadedIn = true; });
    // Left alone, this delay would run for 5 seconds, longer than the whole case. The flag can
    // therefore only be set if the take-over completes the tweens whose target is the object.
    tween::Delay(go, 5, [&] { hasEndedTheObjectsOwn = true; }).SetTarget(go);
    game.Wait(0.5);
    const float reached = sprite.GetColor().a;
    // Leaves a clear gap below full alpha. Without it, the check that the alpha hasn't jumped to 1
    // would prove nothing.
    ASSERT_LT(reached, 0.9f);

    takeOver(go);
    EXPECT_TRUE(hasEndedTheObjectsOwn);
    game.Frames(1);
    // The fade-in is neither completed nor allowed to raise the alpha above the value it had
    // reached when it was taken over.
    EXPECT_FALSE(hasFadedIn);
    EXPECT_LE(sprite.GetColor().a, reached);
    game.Wait(1.1);
    // By now about 1.6 seconds have passed, so the fade-in of one second has run out and called
    // back, yet the alpha is the 0 of the tween that took over.
    EXPECT_TRUE(hasFadedIn);
    EXPECT_EQ(sprite.GetColor().a, 0);
  }
}

// Whatever order its components came in, an object is coloured through its sprite, else its text, else its
// renderer when that has a colour.
TEST_F(Animations, TheColouredPartIsTheSpriteThenTheTextThenAColouredRenderer) {
  using Build = void (*)(Object&);
  // The part that should lose is added first in the mixed cases. A look-up that simply took the
  // first renderer on the object would fail them.
  const std::pair<Build, const char*> cases[] = {
      {[](Object& go) {
         go.Add<engine::MeshRenderer>();
         go.Add<Label>("text");
         go.Add<Sprite>("white");
       },
       "Sprite"},
      {[](Object& go) {
         go.Add<engine::MeshRenderer>();
         go.Add<Label>("text");
       },
       "Label"},
      {[](Object& go) {
         go.Add<Uncoloured>();
         go.Add<Label>("text");
       },
       "Label"},
      {[](Object& go) { go.Add<engine::MeshRenderer>(); }, "MeshRenderer"},
  };
  for (const auto& [build, coloured] : cases) {
    Object& go = Object::Create(coloured);
    build(go);
    const Renderer* found = NodeExt2::FindColoredObject(go);
    ASSERT_NE(found, nullptr) << coloured;
    EXPECT_EQ(found->Class().ShortName(), coloured);
    // A fade has to find the same kind of part as the look-up does. An active tween shows that it
    // found something to colour.
    const Tween fade = NodeExt2::FadeOut(go, 0.1f);
    EXPECT_TRUE(fade.IsActive()) << coloured;
  }
}

// The fades return an inactive tween for both objects and stay silent. The look-up stays silent
// for an object with no renderer, and logs an error only where there is a renderer without a
// colour.
TEST_F(Animations, OnlyTheLookUpReportsARendererWithoutAColourAndNothingReportsAnObjectWithoutOne) {
  Object& bare = Object::Create("bare");
  Object& uncoloured = Object::Create("uncoloured");
  uncoloured.Add<Uncoloured>();
  for (Object* go : {&bare, &uncoloured}) {
    EXPECT_FALSE(NodeExt2::FadeIn(*go, 0.1f, 1).IsActive());
    EXPECT_FALSE(NodeExt2::FadeOut(*go, 0.1f).IsActive());
    EXPECT_FALSE(NodeExt2::ChangeColor(*go, 0.1f, kBlack).IsActive());
  }
  EXPECT_EQ(NodeExt2::FindColoredObject(bare), nullptr);
  EXPECT_FALSE(NodeExt2::StopBlink(bare));
  // This has to stand before the look-up on the uncoloured object, which logs that very message.
  EXPECT_FALSE(game.HasLogged("FindColoredObject Fail"));
  game.ExpectError("FindColoredObject Fail : uncoloured");
  EXPECT_EQ(NodeExt2::FindColoredObject(uncoloured), nullptr);
}

// Stopping the blink must give the picture its full colour back, which is checked further down,
// after the rotation has started. StopBlink returns true here because a blink was running; on an
// object without one it returns false.
TEST_F(Animations, ABlinkCanBeStoppedAndAPopRotateEndsWhereItBegan) {
  Object& picture = BuildPicture();
  NodeExt2::Blink(picture, 2);
  game.Wait(0.1);
  EXPECT_TRUE(NodeExt2::StopBlink(picture));
  NodeExt2::PopRotate(picture);
  game.Wait(0.45);
  EXPECT_EQ(picture.Get<Sprite>()->GetColor(), kWhite);
  // Euler angles are read back as positive numbers, so 270 is the same attitude as a quarter turn
  // of -90.
  EXPECT_NEAR(picture.GetTransform().LocalEulerAngles().z, 270, 0.1);
  EXPECT_NEAR(ScaleOf("picture").x, 1.2, 0.001);
  game.Wait(1.1);
  EXPECT_EQ(ScaleOf("picture"), Vec3(1));
}

// The fade runs on the button's background while the tap lands on the button, whose own reaction
// to a press must not take the fade's callback away.
TEST_F(Animations, APressDoesNotCutShortTheFadeOfAButton) {
  Build([](Node screen) { screen.ImageButton("button", "white", {}, {4, 4}); });
  bool hasFaded = false;
  NodeExt2::FadeOut(game.Get("button/bg"), 0.5f, true, [&] { hasFaded = true; });
  TapAt({0, 0});
  game.Wait(0.6);
  EXPECT_TRUE(hasFaded);
}

// The first slide would take 5 seconds, but the next move completes it at once, so the second one
// starts from the local place (2, 2). Were the first slide merely dropped, the bounce, which
// returns to its start, would not end at (2, 2).
TEST_F(Animations, EachMoveEndsTheOneBeforeAndArrivesWhereItShould) {
  constexpr Ease kEase = Ease::OutBack;
  using Go = Object&;
  // The ends are local places. The parent's scale of 2 separates world from local moves: Slide2
  // goes from world (4, 4) by (2, 4) to (6, 8), which is (3, 4) locally, while SlideLocal2 goes
  // from (2, 2) to (4, 6).
  const std::pair<Tween (*)(Go), Vec2> cases[] = {
      {[](Go go) { return NodeExt2::Slide2(go, {2, 4}, 1, kEase, 1); }, {3, 4}},
      {[](Go go) { return NodeExt2::SlideLocal2(go, {2, 4}, 1, kEase, 1); }, {4, 6}},
      {[](Go go) { return NodeExt2::SlideLocalAbs(go, {5, 7, 0}, 1, kEase, 1); }, {5, 7}},
      {[](Go go) { return NodeExt2::SlideXAbs(go, 5, 1, kEase, 1); }, {5, 4}},
      {[](Go go) { return NodeExt2::SlideYAbs(go, 5, 1, kEase, 1); }, {4, 5}},
      {[](Go go) { return NodeExt2::SlideXYElastic(go, 1, -1, 1, 1, 0.3f); }, {3, 1}},
      {[](Go go) { return NodeExt2::Bounce(go, 3, 2, 0.5f); }, {2, 2}}};
  Object& doubled = Object::Create("doubled");
  doubled.GetTransform().SetLocalScale(2);
  for (const auto& [move, end] : cases) {
    Object& go = doubled.AddChild("moved");
    NodeExt2::SlideLocal2(go, {2, 2}, 5, kEase, 1);
    move(go);
    game.Wait(1.1);
    EXPECT_THAT(go.GetTransform().LocalPosition(), IsAt(end.x, end.y));
  }
}

// Width and height don't move in step: at 0.7 the width stands at 1.02 while the height is at its
// target of 0.5.
TEST_F(Animations, APuddingReadsItsHeightLateAndLeavesNothingBehind) {
  Object& picture = BuildPicture();
  auto& pudding = picture.Add<PuddingAnimation>();
  pudding.targetScale = {1.5f, 0.5f};
  game.Wait(0.7);
  EXPECT_THAT(ScaleOf("picture"), IsAt(1.02f, 0.5f));

  // Disabling has to restore the scale and end the tweens of both runs. The wait afterwards gives
  // a forgotten one the time to show itself.
  pudding.SetEnabled(false);
  pudding.SetEnabled(true);
  game.Frames(2);
  pudding.SetEnabled(false);
  game.Wait(0.7);
  EXPECT_EQ(ScaleOf("picture"), Vec3(1));
}

// Rows are taken from the top down: the two areas at y = 2 grow together, and the one at y = 1
// follows 0.3 later.
TEST_F(Animations, ButtonsPopInRowByRowAndKeepTheirSizeWhenThatIsInterrupted) {
  Object& root = Build([](Node screen) {
    screen.TapArea("low", {0, 1}, {1, 1});
    screen.TapArea("left", {-2, 2}, {1, 1});
    screen.TapArea("right", {2, 2}, {1, 1});
    auto& chain = screen.Add<ChainPopBuilder>();
    chain.popIntervalSec = 0.3f;
    // The list is filled after the component has been added, so the builder must read it later
    // than that.
    chain.ignoreList.push_back(screen.TapArea("still", {0, 0}, {1, 1}));
  });
  game.Wait(0.1);
  EXPECT_GT(ScaleOf("left").x, 0);
  EXPECT_EQ(ScaleOf("left"), ScaleOf("right"));
  EXPECT_EQ(ScaleOf("low").x, 0);
  EXPECT_EQ(ScaleOf("still").x, 1);

  // At 0.25 the lower row is still waiting for its turn and has scale 0. A builder that took the
  // current scale for the full size when it is activated again would leave that row invisible for
  // good.
  game.Wait(0.15);
  root.SetActive(false);
  root.SetActive(true);
  game.Wait(1);
  EXPECT_EQ(ScaleOf("left").x, 1);
  EXPECT_EQ(ScaleOf("low").x, 1);
}

// The second Show restarts the slide 9 below the button's place, at 2 - 9 = -7. It must measure
// from that place and not from where the first slide has got to, or the button would come to rest
// too low.
TEST_F(Animations, AButtonThatStartsHiddenSlidesUpToItsPlace) {
  Ref<ButtonShowupAnimation> showup;
  Build([&](Node screen) { showup = screen.Group("button", {3, 2}).Hidden().Add<ButtonShowupAnimation>(); });
  showup->Show(true);
  game.Wait(0.2);
  showup->Show(true);
  EXPECT_THAT(PlaceOf("button"), IsAt(3, -7));
  game.Wait(0.5);
  EXPECT_THAT(PlaceOf("button"), IsAt(3, 2));
}

using Busy = UiTest;

// Shows aren't counted: the second one replaces the text and logs a message, and a single Hide
// undoes both. The area takes the tap at the same point once the indicator is gone, so exactly one
// click is recorded.
TEST_F(Busy, TheIndicatorSwallowsTapsUntilOneHide) {
  Build([](Node screen) { screen.TapArea("button").OnClick("OnClick"); });
  IndicatorWithMessage::Show("Loading");
  IndicatorWithMessage::Show("Loading...");
  EXPECT_EQ(game.TextOf("IndicatorWithMessage"), "Loading...");
  EXPECT_TRUE(game.HasLogged("IndicatorWithMessage.Show: IndicatorWithMessage"));
  TapAt({15, 8});
  IndicatorWithMessage::Hide();
  TapAt({15, 8});
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("button"));
}

TEST_F(Busy, AMessageBlockCoversTheViewAndFadesAway) {
  game.ExpectError("No Noting template found in Resources folder!");
  EXPECT_EQ(Widget::Create<NotingHandler>(), nullptr);

  MessageBlock* block = Widget::Create<MessageBlock>();
  ASSERT_NE(block, nullptr);
  block->Show(*Camera::Main());
  block->Hide();
  block->Show(*Camera::Main());
  game.Wait(0.5);
  // The view is 10 high from its centre, and at 16:9 this makes 10 * 16 / 9 = 17.778 to the side.
  EXPECT_THAT(game.Get<Sprite>("plane").Bounds().max, IsAt(17.778f, 10));
  EXPECT_EQ(game.Get<Sprite>("plane").GetColor().a, 0.5f);
  block->Hide();
  game.Wait(0.35);
  EXPECT_FALSE(game.IsShown("MessageBlock"));
}

}  // namespace
