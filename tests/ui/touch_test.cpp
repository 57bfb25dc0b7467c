/*
 * Checks how touches become button events, handler calls and visual feedback, and how raw gestures
 * and back keys are counted. A press picks an item, which raises its own events, and a click is
 * then passed on as a message to the screen's NotingHandler. The tests watch both ends: Listen
 * records the item's events in order, and TakeClicks returns and clears the names that reached the
 * handler. An item can therefore raise a click that the handler doesn't get, as happens while
 * another handler is still running. Since the CoOnClick handler lasts a second, tests that use it
 * wait 1.1 seconds to see it finish.
 */
#include "ui/input/input_manager.h"
#include "ui/input/touch_ui_manager.h"
#include "ui/sprites/sliced_sprite.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/button_tweens.h"
#include "ui/widgets/ios_switch.h"
#include "ui/widgets/sprite_button.h"
#include "ui/widgets/ui_color_up_down.h"

using namespace kit;
using testing::ElementsAre, testing::IsEmpty;

namespace {

// Two buttons that touch at x = 0, and a slow one above them.
class Buttons : public UiTest {
 protected:
  Buttons() {
    Build([](Node screen) {
      screen.Button("left", Hue::GREEN, Literal("L"), {-3, 0}, 6).OnClick("OnClick");
      screen.Button("right", Hue::BLUE, Literal("R"), {3, 0}, 6).OnClick("OnClick");
      screen.Button("slow", Hue::GOLD, Literal("S"), {0, 6}, 6).OnClick("CoOnClick");
    });
  }

  // Subscribes to the item's four events and returns the shared list, which keeps growing until a
  // test empties it.
  std::vector<std::string>& Listen(std::string_view path) {
    auto& item = game.Get<TouchUIItem>(path);
    item.OnDown.Add(item, [this] { events.push_back("down"); });
    item.OnUp.Add(item, [this] { events.push_back("up"); });
    item.OnClick.Add(item, [this] { events.push_back("click"); });
    item.OnRelease.Add(item, [this] { events.push_back("release"); });
    return events;
  }

  std::vector<std::string> events;
};

TEST_F(Buttons, APressAnswersAtOnceAndTheReleaseClicks) {
  Listen("left");
  PressAt({-3, 0});
  game.Wait(0.1);
  EXPECT_THAT(game.TakeSounds(), ElementsAre("btn_click"));
  EXPECT_LT(ScaleOf("left/face").x, 0.95f);
  EXPECT_LT(game.Get<Sprite>("left/bg").GetColor().r, 0.9f);
  // Feedback and sound come with the press, but the handler must hear nothing until the release.
  EXPECT_THAT(handler->TakeClicks(), IsEmpty());

  game.Release();
  game.Wait(0.3);
  EXPECT_THAT(events, ElementsAre("down", "up", "click", "release"));
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("left"));
  EXPECT_EQ(ScaleOf("left/face"), Vec3(1));
  EXPECT_EQ(game.Get<Sprite>("left/bg").GetColor(), kWhite);
}

TEST_F(Buttons, AFingerMayWanderNineMillimetersButNeverClicksTheNeighbour) {
  const float allowance = TouchUIManager::buttonExpandThreshold();
  // The slides below stop 0.1 short of the allowance, so this makes sure that they still end well
  // inside the right button.
  ASSERT_GT(allowance, 0.2f);
  const auto slideTo = [&](float x) {
    PressAt({-3, 0});
    MoveTo({x, 0}, 0.1);
    game.Release();
    return handler->TakeClicks();
  };
  // The left button ends at x = 0, so this release is over its neighbour and still belongs to the
  // button that was pressed.
  EXPECT_THAT(slideTo(allowance - 0.1f), ElementsAre("left"));
  EXPECT_THAT(slideTo(allowance + 0.1f), IsEmpty());

  // The allowance serves only a button that is already held. A new press just right of the border
  // goes to the right button.
  TapAt({0.1f, 0});
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("right"));
}

TEST_F(Buttons, ComingBackClicksOnlyWithTheHoverFlag) {
  const auto leaveAndReturn = [&] {
    PressAt({-3, 0});
    MoveTo({-3, -6}, 0.1);
    MoveTo({-3, 0}, 0.1);
    game.Release();
    return std::exchange(events, {});
  };
  Listen("left");
  // Leaving the button sends an early "up", and returning starts a second "down" that can still
  // click.
  EXPECT_THAT(leaveAndReturn(), ElementsAre("down", "up", "down", "up", "click", "release"));
  game.Get<TouchUIItem>("left").isHoverEnabled = false;
  // Without the flag, leaving ends the press for good: the return and the release raise no further
  // events.
  EXPECT_THAT(leaveAndReturn(), ElementsAre("down", "up"));
}

TEST_F(Buttons, OneThatIsHiddenWhileHeldComesBackAtRest) {
  Object& left = game.Get("left");
  PressAt({-3, 0});
  game.Wait(0.1);
  // The button is hidden in the middle of its press animation and misses the release, so it can't
  // finish shrinking and growing back by itself.
  left.SetActive(false);
  game.Release();
  game.Wait(0.2);
  left.SetActive(true);

  EXPECT_EQ(ScaleOf("left/face"), Vec3(1));
  EXPECT_EQ(game.Get<Sprite>("left/bg").GetColor(), kWhite);
  // This point is within the left button's allowance, so the tap would go wrong if that button
  // still counted as held.
  TapAt({0.1f, 0});
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("right"));
}

TEST_F(Buttons, HandlersRunOneAtATime) {
  int inputUpdates = 0;
  game.Tap("slow");
  // Added after the tap on "slow", so the counter only sees updates made while that handler is
  // waiting.
  TouchUIManager::Instance().OnInputUpdate.Add(*handler, [&] { ++inputUpdates; });
  Listen("left");
  game.Tap("left");
  EXPECT_THAT(events, ElementsAre("down", "up", "click", "release"));
  // The left button went through all its events, yet its click was not delivered, because the slow
  // handler had not ended.
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("slow"));
  EXPECT_EQ(inputUpdates, 0);

  game.Wait(1.1);
  EXPECT_GT(inputUpdates, 0);
  // This click is made from inside the left button's handler. It must be dropped, just like one
  // made by a finger.
  handler->then = [&] { game.Get<TouchUIItem>("right").SimulateClick(); };
  game.Tap("left");
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("left"));
}

TEST_F(Buttons, NoWayOutOfAHandlerLeavesTheButtonsDead) {
  const auto fail = [] { throw std::runtime_error("handler broke"); };
  const auto buttonsWork = [&] {
    // Clicks left over from the failing handler are thrown away first, so the size of 1 can only
    // come from the tap on "right".
    handler->TakeClicks();
    game.Tap("right");
    return handler->TakeClicks().size() == 1;
  };
  game.ExpectError("handler broke");
  // "left" throws directly from its handler, while "slow" throws after its one-second pause, when
  // the tap has long returned.
  for (const char* button : {"left", "slow"}) {
    handler->then = fail;
    game.Tap(button);
    game.Wait(1.1);
    EXPECT_TRUE(buttonsWork()) << button;
  }

  game.Tap("slow");
  // Switching the screen off and on interrupts the slow handler during its pause, so it never
  // reaches its normal end.
  handler->GetObject().SetActive(false);
  handler->GetObject().SetActive(true);
  EXPECT_TRUE(buttonsWork());

  game.ExpectError("has no receiver");
  game.Get<TouchUIItem>("slow").sendMessageTargetComponent = nullptr;
  game.Tap("slow");
  EXPECT_TRUE(buttonsWork());
}

TEST_F(Buttons, NothingIsPressedWhileTimeStandsStill) {
  Clock::SetTimeScale(0);
  TapAt({-3, 0});
  Clock::SetTimeScale(1);
  TapAt({3, 0});
  // The tap made at time scale 0 is dropped, not kept until time runs again.
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("right"));
}

TEST_F(Buttons, TwoFingersHoldTwoItemsOnlyInMultiTouchMode) {
  using engine::Input, engine::TouchPhase;
  Input::SetMultiTouchEnabled(true);
  const auto tapWithBoth = [&] {
    // The phase is the outer loop so that both fingers are down before either is lifted.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      for (const int finger : {0, 1}) {
        Input::PushTouch(finger, phase, OnScreen({finger == 0 ? -3 : 3, 0}));
        game.Frames(2);
      }
    }
    return handler->TakeClicks();
  };
  // The engine reports both fingers, but without the manager's own flag only the later one ends in
  // a click.
  EXPECT_THAT(tapWithBoth(), ElementsAre("right"));
  TouchUIManager::Instance().useMultiTouch = true;
  EXPECT_THAT(tapWithBoth(), ElementsAre("left", "right"));
}

using PressFeedback = UiTest;

TEST_F(PressFeedback, ChildrenAreTintedByMultiplyingAndAThemeChangesTheRestingColour) {
  constexpr Color kRed{1, 0, 0, 1}, kLime{0, 1, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};
  Build([&](Node screen) {
    const Node button = screen.TapArea("button", {}, {4, 4});
    button.Add<Sprite>("white");
    button.Image("child", "white").Tinted(kRed);
    auto& tint = button.Add<UIColorUpDown>();
    tint.isChildTween = true;
    tint.downColor = kGrey;
    button.Add<ButtonTween>();
  });
  game.Get<UIColorUpDown>("button").SetUpColor(kLime);
  game.Get("button").SendMessage("OnChangeTheme");
  EXPECT_EQ(game.Get<Sprite>("button").GetColor(), kLime);

  PressAt({0, 0});
  game.Wait(1.4);
  // The button's own sprite takes the down colour as it is; multiplied with lime it would be (0,
  // 0.5, 0). The child is multiplied instead, so red times grey gives (0.5, 0, 0).
  EXPECT_EQ(game.Get<Sprite>("button").GetColor(), kGrey);
  EXPECT_EQ(game.Get<Sprite>("child").GetColor(), (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(ScaleOf("button"), Vec3(0.9f));
  game.Release();
  game.Wait(1.4);
  EXPECT_EQ(game.Get<Sprite>("button").GetColor(), kLime);
  EXPECT_EQ(game.Get<Sprite>("child").GetColor(), kRed);
  EXPECT_EQ(ScaleOf("button"), Vec3(1));
}

TEST_F(PressFeedback, ASpriteButtonSwapsItsPictureAndReportsAfterItsWait) {
  int presses = 0;
  Build([&](Node screen) {
    const Node node = screen.Image("button", "toggle_off");
    node.Add<BoxCollider>(Vec2(4));
    auto& button = node.Add<SpriteButton>();
    button.ButtonDownSprite = "toggle_on";
    button.ButtonUpSprite = "toggle_off";
    button.ButtonPressedEvent.Add(button, [&](SpriteButton&) { ++presses; });
    auto& tint = node.Add<ColorButton>();
    tint.button = button;
    tint.targetObject = node;
    tint.randomColor = true;
  });
  const auto& sprite = game.Get<Sprite>("button");
  PressAt({0, 0});
  EXPECT_EQ(sprite.SpriteName(), "toggle_on");
  EXPECT_THAT(ColorButton::colors, testing::Contains(sprite.GetColor()));
  game.Release();
  EXPECT_EQ(sprite.SpriteName(), "toggle_off");
  EXPECT_EQ(sprite.GetColor(), kWhite);
  // The picture and the colour return at the release, but the event comes only after a wait, which
  // is over 0.35 seconds later.
  EXPECT_EQ(presses, 0);
  game.Wait(0.35);
  EXPECT_EQ(presses, 1);
  // The collider is 4 wide and centred, so it reaches from -2 to 2: x = 1 hits and x = 3 misses.
  EXPECT_EQ(SpriteButton::HitTest({1, 1}), &game.Get<SpriteButton>("button"));
  EXPECT_EQ(SpriteButton::HitTest({3, 1}), nullptr);
}

TEST_F(PressFeedback, ASwitchFollowsATapOrADragButNotBoth) {
  Build([](Node screen) {
    const Node node = screen.Group("switch");
    auto& toggle = node.Add<IOSSwitch>();
    toggle.bgBack = node.Plate("back", "rounded", {}, {4, 2});
    toggle.bgFront = node.Plate("front", "rounded", {}, {3.8f, 1.8f});
    const Node handle = node.TapArea("handle", {-1.9f, 0}, {2, 2}).OnClick(toggle, "Switch");
    toggle.uiItem = handle;
    toggle.handler = handle.Add<SlicedSprite>("rounded");
    // 72 pixels are 2 units. With the anchor at its left edge, the handle covers -1.9 to 0.1 when
    // off and -0.1 to 1.9 when on.
    toggle.handler->SetDimensions({72, 72});
    toggle.handler->SetAnchor(SpriteAnchor::MiddleLeft);
  });
  const auto& toggle = game.Get<IOSSwitch>("switch");
  TapAt({-1, 0});
  game.Wait(0.6);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_THAT(toggle.handler->Bounds().max, IsAt(1.9f, 1));

  // The handle moves 1.2 of its 1.8 units, which is past the middle, so it goes off. The finger is
  // still on the handle when it lifts, and a click counted as well would turn the switch on again.
  Drag({1, 0}, {-0.2f, 0}, 0.2);
  game.Wait(0.6);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_THAT(toggle.handler->Bounds().min, IsAt(-1.9f, -1));
  TapAt({-1, 0});
  EXPECT_TRUE(toggle.IsOn());
}

using RawInput = UiTest;

TEST_F(RawInput, AGestureRunsItsActionOnlyWhenItEndsOnACell) {
  int runs = 0;
  // Kept in a shared pointer because unregistering names the same action again.
  const auto action = std::make_shared<const Action>([&] { ++runs; });
  InputPatternManager::RegisterPattern("159", action);
  game.Frames(2);
  const Vec2 ninth(11.8f, 6.7f);

  Drag(-ninth, ninth, 0.5);
  EXPECT_EQ(runs, 1);
  // The first of these two drags follows the same line but ends beyond the last cell, and the
  // second runs backwards; neither may count.
  Drag(-ninth, ninth * 1.3f, 0.5);
  Drag(ninth, -ninth, 0.5);
  InputPatternManager::UnRegisterPattern("159", action);
  Drag(-ninth, ninth, 0.5);
  EXPECT_EQ(runs, 1);
}

TEST_F(RawInput, BackKeysInQuickSuccessionCountOnce) {
  int escapes = 0;
  InputManager::onEscape.Add(InputManager::Instance(), [&] { ++escapes; });
  for (const double pause : {1.0, 0.4, 0.7}) {
    game.Wait(pause);
    game.Back();
  }
  // The second key comes 0.4 seconds after the first and is ignored; the third, 0.7 seconds later,
  // counts again.
  EXPECT_EQ(escapes, 2);
}

}  // namespace
