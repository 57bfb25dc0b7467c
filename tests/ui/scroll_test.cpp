/*
 * Drives the scrolling list, the pager and the swipe view with pointer input and checks where
 * their content comes to rest. The List and Pager fixtures build the widget and keep a reference
 * to it, so a test can mix drags with direct calls such as SetValue or ChangePage. Drags are given
 * in world units and seconds, which together set the speed of a fling. Tests wait after a release
 * because coasting, springing back and snapping to a page take time. Both the list and the pager
 * are also dragged in frames of zero length, where a speed can't be had by dividing by time.
 */
#include "engine/input/input.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/ui_scroll_page.h"
#include "ui/scroll/ui_scrollable_area.h"
#include "ui/scroll/ui_scrollbar.h"
#include "ui/ui_fixture.h"

using namespace kit;
using testing::ElementsAre, testing::IsEmpty;

namespace {

// Drags in frames that take no time, as several frames within one tick of the clock do.
void DragInNoTime(Game& game, Vec2 from, Vec2 to) {
  // The old frame length is put back at the end, after the release has been handled in frames of
  // zero length too. The points are screen points, unlike those of the fixture's Drag.
  const double frameSeconds = std::exchange(game.Setup().frameSeconds, 0);
  engine::Input::PushMouseMove(from);
  engine::Input::PushKey(engine::Key::MOUSE_LEFT, true);
  for (int step = 0; step <= 4; ++step) {
    // Without the cast the integer division would give 0 up to the last step, and the drag would
    // be a single jump.
    engine::Input::PushMouseMove(glm::mix(from, to, static_cast<float>(step) / 4));
    game.Frames();
  }
  engine::Input::PushKey(engine::Key::MOUSE_LEFT, false);
  game.Frames(3);
  game.Setup().frameSeconds = frameSeconds;
}

// A window from y = 5 down to -5, over thirty rows of two units.
class List : public UiTest {
 protected:
  List() {
    Build([this](Node screen) {
      const Node list = screen.ScrollList("list", {}, {12, 10});
      for (int row = 0; row < 30; ++row) {
        // Row r has its centre at y = 4 - 2r while the list is at its start, so row1 is at 2 and
        // row3 at -2.
        list.ImageButton("row" + std::to_string(row), "row", {0, -1 - 2 * row}, {10, 2}).OnClick("OnClick");
      }
      area = list;
      // With a window of 10 this leaves 50 units to scroll, so a value of 0.5 stands for position
      // 25.
      area->SetContentLength(60);
    });
  }

  float Position() const { return area->contentContainer->GetTransform().LocalPosition().y; }

  Ref<UIScrollableArea> area;
};

TEST_F(List, ATapClicksARowButADragThatStartsOnItScrolls) {
  TapAt({0, 2});
  // Row5 lies at -6, but that is below the window's edge at -5, so the tap must reach nothing.
  TapAt({0, -6});
  EXPECT_THAT(handler->TakeClicks(), ElementsAre("row1"));

  // A finger that moves off at once never shrinks the row, while one that rests for 0.3 seconds
  // does. Either way the drag must cancel the click and bring the row back to full size.
  for (const double rest : {0.0, 0.3}) {
    area->SetValue(0);
    PressAt({0, -2});
    game.Wait(rest);
    EXPECT_EQ(ScaleOf("row3/face").x < 1, rest > 0);
    MoveTo({0, 2}, 0.3);
    EXPECT_NEAR(Position(), 4, 0.01);
    game.Release();
    EXPECT_THAT(handler->TakeClicks(), IsEmpty());
    EXPECT_EQ(ScaleOf("row3/face").x, 1);
  }
}

TEST_F(List, ADragGoesOnOutsideTheWindowAndBackIn) {
  PressAt({0, -4});
  // The window ends at x = 6, so the pointer is well outside here; only the 4 units it moved
  // upwards count.
  MoveTo({14, 0}, 0.2);
  EXPECT_NEAR(Position(), 4, 0.01);
  MoveTo({5.5f, 2}, 0.2);
  EXPECT_NEAR(Position(), 6, 0.01);
}

TEST_F(List, AFlingCoastsForHalfItsSpeedUnlessTheValueIsWritten) {
  Drag({0, -4}, {0, 0}, 0.2);
  game.Wait(6);
  // The drag covers 4 units in 0.2 seconds, which is 20 units a second, and half of that is added
  // as coasting: 4 + 10 = 14.
  EXPECT_NEAR(Position(), 4 + 20.0 / 2, 0.5);

  Drag({0, -4}, {0, 0}, 0.2);
  area->SetValue(0.5f);
  game.Wait(1);
  // Writing the value also has to stop the fling; otherwise the list would have coasted past 0.5 *
  // 50 during the second.
  EXPECT_EQ(Position(), 25);
}

TEST_F(List, ItResistsBeyondItsEndsAndSpringsBack) {
  PressAt({0, 4});
  MoveTo({0, -6}, 0.3);
  // A pull of 10 counts as 9.5, against a limit of 4.
  EXPECT_NEAR(Position(), -4 * (1 - 1 / (1 + 9.5 / 4)), 0.01);
  game.Release();
  game.Wait(1.5);
  EXPECT_EQ(Position(), 0);

  area->limitScrollRange = true;
  // This is position 47.5. Dragging 8 further would reach 55.5, but with the range limited the
  // list stops at 50 and has nothing to spring back from.
  area->SetValue(0.95f);
  Drag({0, -4}, {0, 4}, 0.1);
  game.Frames(3);
  EXPECT_EQ(Position(), 50);
}

TEST_F(List, TheWheelAndTheScrollbarMoveIt) {
  // The pointer is outside the window for this notch, so only the next two count, at 2.5 units
  // each.
  game.TurnWheel(OnScreen({12, 0}), -1);
  game.TurnWheel(OnScreen({0, 0}), -1);
  game.TurnWheel(OnScreen({0, 0}), -1);
  game.Wait(0.3);
  EXPECT_NEAR(Position(), 5, 0.01);

  Drag(Vec2(PlaceOf("grip")), {9, -9}, 0.3);
  EXPECT_EQ(area->Value(), 1);
}

TEST_F(List, ANewLengthKeepsThePlaceAndShortContentCannotMove) {
  area->SetValue(0.2f);
  area->SetContentLength(30);
  // The position is kept and the value is not: 10 of 50 was 0.2, and 10 of the new 20 is 0.5.
  EXPECT_NEAR(Position(), 10, 0.001);

  for (const float length : {10.0f, 4.0f, 0.0f}) {
    area->SetContentLength(length);
    // With no range to divide by, a percentage can be NaN. It must not stick, since NaN equals
    // nothing and would fail both checks below.
    area->SetScrollPercentWithoutEvent(std::nanf(""));
    Drag({0, -4}, {0, 4}, 0.1);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(area->Value(), 0);
    EXPECT_FALSE(game.IsShown("scrollbar"));
  }
}

TEST_F(List, FramesThatTakeNoTimeLeaveItWhereItCanRest) {
  DragInNoTime(game, OnScreen({0, -4}), OnScreen({0, 0}));
  game.Wait(6);
  EXPECT_TRUE(std::isfinite(Position()) && std::isfinite(area->Value())) << Position();
  // The list stays exactly where the finger left it, without any coasting.
  EXPECT_NEAR(Position(), 4, 0.01);
}

using AutoScrollBar = UiTest;

TEST_F(AutoScrollBar, ShowsWhileTheListMovesAndSquashesAtItsEnd) {
  Build([](Node screen) {
    auto& area = screen.ScrollList("list", {}, {12, 10}).Get<UIScrollableArea>();
    area.SetContentLength(20);
    area.createAutoScrollBar = true;
  });
  const auto& bar = game.Get<Sprite>("AutoScrollBar/center");
  const Rect atRest = bar.Bounds();
  // Half of the content fits in the window, so the bar takes half of its 10 units, less five
  // percent.
  EXPECT_NEAR(atRest.Height(), 0.95 * 5, 0.001);
  EXPECT_NEAR(atRest.max.x, 17.7, 0.1);
  EXPECT_EQ(bar.GetColor().a, 0);

  PressAt({0, 4});
  MoveTo({0, -4}, 0.4);
  EXPECT_EQ(bar.GetColor().a, 0.5f);
  // Pulling beyond the start shortens the bar from below, while its upper edge stays in place.
  EXPECT_LT(bar.Bounds().Height(), atRest.Height() - 0.3f);
  EXPECT_NEAR(bar.Bounds().max.y, atRest.max.y, 0.001);
  game.Release();
  game.Wait(2.5);
  EXPECT_EQ(bar.GetColor().a, 0);
}

class PageListener final : public Component, public IScrollPage {
 public:
  void OnChangedPage(UIScrollPage&, Object& page, int) override { changes.push_back(page.Name()); }
  void OnUpdatePage(UIScrollPage&, Object&, int index) override { updates.push_back(index); }

  std::vector<std::string> changes;
  std::vector<int> updates;
};

// Pages that are ten units wide.
class Pager : public UiTest {
 protected:
  void BuildPages(int count, bool isDesigned = true) {
    Build([&](Node screen) {
      listener = screen.Add<PageListener>();
      const Node node = screen.Pager("pager", {}, {10, 10});
      for (int page = 0; page < count; ++page) node.Page();
      pager = node;
      // Set while the screen is still being built, before Build runs its frames. False leaves the
      // pages to SetPageCount.
      pager->designInEditor = isDesigned;
    });
  }

  Ref<PageListener> listener;
  Ref<UIScrollPage> pager;
};

TEST_F(Pager, ComesToRestOnAWholePage) {
  struct Swipe {
    float distance;
    double seconds;
    int page;
  };
  BuildPages(4);
  // The swipes build on each other. A positive distance moves the finger left, towards later
  // pages. From page 2, at 20 units, the swipe of -16 ends at 4, which is nearest to page 0.
  for (const auto& [distance, seconds, page] : {
           Swipe{-3, 0.1, 0},   // Before the first page.
           Swipe{3, 0.6, 0},    // Slow and short.
           Swipe{6, 0.6, 1},    // Slow and past the middle.
           Swipe{1, 0.1, 2},    // A flick.
           Swipe{-16, 0.6, 0},  // More than a page.
           Swipe{0, 0.1, 0},
       }) {
    const Vec2 start(distance > 0 ? 4 : -4, 0);
    Drag(start, start - Vec2(distance, 0), seconds);
    game.Wait(1.5);
    EXPECT_EQ(pager->PageIndex(), page) << distance;
    EXPECT_THAT(PlaceOf("Page" + std::to_string(page)), IsAt(0, 0)) << distance;
    // Dots are 0.85 apart and centred as a row, so the middle of four lies at index 1.5.
    EXPECT_THAT(PlaceOf("page_dot_on"), IsAt(0.85f * (page - 1.5f), -5.6f));
  }
  // Page1 is missing on the way back, and swipes that return to the same page report nothing.
  EXPECT_THAT(listener->changes, ElementsAre("Page1", "Page2", "Page0"));
}

TEST_F(Pager, ThreeRecycledPagesTakeTurns) {
  BuildPages(0, false);
  pager->SetPageCount(9);
  pager->ChangePage(5, false);
  // The page asked for is filled first, then its neighbours.
  EXPECT_THAT(listener->updates, ElementsAre(5, 4, 6));
  // Five steps from page 5 would lead to 10, so the last page, 8, has to hold them back.
  for (int turn = 0; turn < 5; ++turn) pager->GoToNextPage();
  game.Wait(0.6);
  EXPECT_THAT(PlaceOf("Page8"), IsAt(0, 0));
  EXPECT_FALSE(game.IsShown("Page9"));
  EXPECT_EQ(game.Get("content").ChildCount(), 3);
}

TEST_F(Pager, WithoutPagesNothingMoves) {
  BuildPages(0);
  pager->GoToNextPage();
  pager->ChangePage(-1, false);
  Drag({4, 0}, {-4, 0}, 0.1);
  game.Wait(1);
  EXPECT_EQ(pager->PageIndex(), 0);
  EXPECT_THAT(PlaceOf("content"), IsAt(0, 0));
}

TEST_F(Pager, FramesThatTakeNoTimeStillEndOnAPage) {
  BuildPages(4);
  DragInNoTime(game, OnScreen({4, 0}), OnScreen({-4, 0}));
  game.Wait(1.5);
  // The 8 units dragged are past the middle of a page, so distance alone decides.
  EXPECT_EQ(pager->PageIndex(), 1);
  EXPECT_THAT(PlaceOf("Page1"), IsAt(0, 0));
}

using SwipePager = UiTest;

TEST_F(SwipePager, AQuarterOfTheWayTurnsToTheNeighbour) {
  Build([](Node screen) {
    const Node node = screen.Group("view");
    node.Add<BoxCollider>(Vec2(30));
    auto& view = node.Add<ScrollView>();
    const Node root = node.Group("root");
    view.itemRoot = root;
    for (int i = 0; i < 3; ++i) view.items.push_back(root.Group("item" + std::to_string(i), {10 * i, 0}));
  });
  auto& view = game.Get<ScrollView>("view");
  // Items are 10 apart, so a turn needs more than 2.5 units: 2 stays and 3 turns. The swipe of 5
  // starts on the last item and has nowhere to go.
  for (const auto& [distance, item] : {std::pair{2, 0}, {3, 1}, {3, 2}, {5, 2}, {-3, 1}}) {
    Drag({0, 0}, {-distance, 0}, 0.2);
    game.Wait(3);
    EXPECT_EQ(view.GetScrollIndex(), item);
    EXPECT_THAT(PlaceOf("item" + std::to_string(item)), IsAt(0, 0));
  }
  view.SetScrollIndex(-4, 0);
  EXPECT_EQ(view.GetScrollIndex(), 0);
  view.SetScrollIndex(9, 0);
  EXPECT_EQ(view.GetScrollIndex(), 2);
}

}  // namespace
