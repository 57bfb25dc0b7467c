/*
 * Checks where screen elements end up when the window, the safe area or the device orientation
 * changes, and which background picture is chosen. A test builds a small screen or a single
 * object, changes the surroundings, then reads world positions and bounds back. Build from the
 * fixture runs two frames before it returns, so components have had a chance to lay themselves out
 * by then. The camera is the shared reference, which is why the anchor and stretcher tests
 * configure it before they build.
 */
#include "core/data/data_container.h"
#include "core/data/data_set_loader.h"
#include "platform/orientation/orientation_observer.h"
#include "services/plugin/local_plugin.h"
#include "ui/layout/custom_stretcher.h"
#include "ui/layout/gui_anchor2.h"
#include "ui/layout/sprite_camera.h"
#include "ui/layout/stretcher.h"
#include "ui/sprites/sliced_sprite.h"
#include "ui/ui_fixture.h"

using namespace kit;
using testing::ElementsAre;

namespace {

using Layout = UiTest;

TEST_F(Layout, CornersAndTheBackgroundFollowEveryResizeEvenWhileHidden) {
  Object::Build("Background", nullptr, BuildBackground);
  Object& root = Build([](Node screen) {
    screen.Pinned(Edge::TOP_LEFT).CloseButton({-16.778f, 9}, "OnClick");
    screen.Pinned(Edge::BOTTOM).Group("floor", {2, -10});
  });
  for (const Vec2 window : {Vec2(1680, 720), Vec2(1024, 768), Vec2(1920, 1080)}) {
    // Only the 1024 window is resized while the screen is inactive, so its corners have to be
    // right once the screen is shown again.
    root.SetActive(window.x != 1024);
    game.Resize(window.x, window.y);
    root.SetActive(true);
    const Rect view = Camera::Main()->Extents();
    EXPECT_THAT(PlaceOf("close"), IsAt(view.min.x + 1, view.max.y - 1));
    EXPECT_THAT(PlaceOf("floor"), IsAt(2, view.min.y));
    EXPECT_TRUE(game.CanTap("close"));

    // If the smaller spare is zero, the picture fits the view exactly along one axis and covers or
    // overruns it along the other.
    const Vec2 spare = game.Get<Sprite>("Background").Bounds().Size() - view.Size();
    EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.001);
  }
}

TEST_F(Layout, PlayBackgroundsComeFromThePackagesReached) {
  const Sprite& picture = *Object::Build("Background", nullptr, BuildBackground).Get<Sprite>();
  DataContainer::SetPostfix(DataSetLoader::MASTER_NAME);
  DataContainer::Data().gameData.record().currentPackageIndex = 3;
  // A set drops repeats and sorts, so the check below doesn't depend on the order in which the
  // pictures were drawn.
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    CustomStretcher::Instance().ChangeBG("play");
    seen.insert(picture.SpriteName());
  }
  EXPECT_THAT(seen, ElementsAre("bg_kelp", "bg_shallows"));
  CustomStretcher::Instance().ChangeBG("package");
  EXPECT_EQ(picture.SpriteName(), "bg_main");
}

TEST_F(Layout, AnAmountStaysCentredAndABadgeHoldsItsText) {
  Build([](Node screen) {
    screen.Amount("amount", "icon_coin", Literal("5"), {3, 0});
    screen.Badge("badge", Literal("1"), {});
  });
  game.Get<Label>("amount").SetText("1,234,567");
  game.Get<Label>("badge").SetText("9999");
  game.Frames();
  // The icon and the number are centred as a pair: a longer text has to shift the icon too, or the
  // middle of the union would leave x = 3.
  const Rect icon = game.Get<Sprite>("amount").Bounds(), number = game.Get<Label>("amount").Bounds();
  EXPECT_NEAR(icon.Union(number).Center().x, 3, 0.01);
  EXPECT_LT(icon.max.x, number.min.x);
  EXPECT_GT(game.Get<Sprite>("badge").Bounds().max.x, game.Get<Label>("badge").Bounds().max.x);
}

TEST_F(Layout, AnchorsOfAThreeByTwoDesign) {
  struct Case {
    Vec2 window;
    GUIAnchor2::Anchor anchor;
    Vec2 place;
  };
  Camera::Main()->SetOrthographicSize(5);
  // The view is 10 high, so a 3:2 design is 15 wide. At 1800x1000 the view is 18 wide, which moves
  // a side anchor by (18 - 15) / 2 = 1.5 and scales a two-sided one by 18 / 15 = 1.2. At 1200x900
  // a width of 15 needs a height of 11.25, hence (11.25 - 10) / 2 = 0.625. At 2:1 the place is
  // expected to stay as designed.
  for (const auto& [window, anchor, place] : {
           Case{{1800, 1000}, {.left = true}, {3 - 1.5f, 2}},
           Case{{1800, 1000}, {.right = true, .top = true}, {3 + 1.5f, 2}},
           Case{{1800, 1000}, {.left = true, .right = true}, {3 * 1.2f, 2}},
           Case{{1200, 900}, {.bottom = true}, {3, 2 - 0.625f}},
           Case{{2000, 1000}, {.left = true}, {3, 2}},
       }) {
    game.Resize(window.x, window.y);
    const Object& object = Object::Build("anchored", nullptr, [&](Object& root) {
      root.GetTransform().SetLocalXY({3, 2});
      root.Add<GUIAnchor2>().anchor = anchor;
    });
    EXPECT_THAT(object.GetTransform().Position(), IsAt(place.x, place.y));
  }
}

TEST_F(Layout, StretchersFillTheViewAndTheSafeAreaMovesInwards) {
  auto& camera = Camera::Main()->GetObject().Add<SpriteCamera>();
  camera.autoScaleMode = SpriteCamera::AutoScaleMode::FitWidth;
  camera.UpdateCameraMatrix();
  DeviceScreen::Shared().safeAreaInset = {48, 96};
  Build([&](Node screen) {
    screen.Image("plain", "white").Add<Stretcher>().cam = camera;
    const Node sliced = screen.Group("sliced");
    sliced.Add<SlicedSprite>("panel");
    sliced.Add<Stretcher>().cam = camera;
    screen.Group("safe").Add<SafeAreaControl>().uiAlign = SafeAreaControl::AlignOption::BOTTOM_RIGHT;
  });
  EXPECT_THAT(game.Get<SlicedSprite>("sliced").Dimensions(), IsAt(960, 540));
  // A unit is 36 of the camera's pixels, so 960 by 540 becomes about 26.67 by 15.
  EXPECT_THAT(game.Get<Sprite>("plain").Bounds().Size(), IsAt(960 / 36.0f, 15));
  // The insets count 48 to a unit here: 48 moves it 1 to the left and 96 moves it 2 up.
  EXPECT_THAT(PlaceOf("safe"), IsAt(-1, 2));
}

TEST_F(Layout, AnOrientationIsAnnouncedOnlyOnceTheScreenHasIt) {
  auto& plugin = Game::Service<NativePlugin, LocalPlugin>();
  plugin.isRotationLocked = true;
  const auto& camera = Camera::Main()->GetObject().Add<SpriteCamera>();
  std::vector<ScreenOrientation> announced;
  OrientationObserver::onChange.Add(camera, [&](ScreenOrientation ori) { announced.push_back(ori); });
  Object::Create("observer").Add<OrientationObserver>();
  game.Frames(5);
  EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(camera.nativeResolution, Vec2(640, 960));
  EXPECT_FALSE(DeviceScreen::Shared().allowsAutoRotation);

  plugin.isRotationLocked = false;
  game.Minimise();
  game.Frames(2);
  // The list is first looked at here, so a single entry also proves that the locked frames above
  // announced nothing.
  EXPECT_THAT(announced, ElementsAre(ScreenOrientation::LandscapeLeft));
  EXPECT_EQ(camera.nativeResolution, Vec2(960, 640));
  EXPECT_TRUE(DeviceScreen::Shared().allowsAutoRotation);
}

}  // namespace
