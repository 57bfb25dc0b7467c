/*
 * Checks the canvas parts of the interface: anchored rectangles, buttons, toggles, text fields and
 * pages that scroll. Element builds the common base of these cases, a node with a collider and a
 * rectangle, to which a case adds the part it is about. Input then goes through taps, drags and
 * keys, and the results are read from the components, from callbacks or from places. CanvasPager
 * sets up nested scrolling once for the cases that share it.
 */
#include "engine/canvas/input_field.h"
#include "ui/scroll/u_scroll_page.h"
#include "ui/scroll/u_scroll_rect.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/u_button.h"

using namespace engine::canvas;
using engine::Input, kit::Node;
using testing::ElementsAre;

namespace {

using Canvases = UiTest;

// The size goes to the rectangle alone. The collider takes its extent from there, as the resize
// case shows.
Node Element(const Node& parent, std::string name, Vec2 at, Vec2 size) {
  const Node node = parent.Group(std::move(name), at);
  node.Add<BoxCollider>();
  node.Add<RectTransform>().SetSizeDelta(size);
  return node;
}

// The anchors span the parent's width, so the size of -2 means two less than the parent. At 1680 x
// 720 the view is 20 * 1680 / 720 = 46.667 wide, the bar 44.667, and half of that is 22.333. Its
// top hangs 1 below the upper edge, at 9, and its height of 3 puts the bottom at 6.
TEST_F(Canvases, RectanglesHangOnTheirParentsThroughAResize) {
  Build([](Node screen) {
    screen.Add<Canvas>();
    auto& bar = Element(screen, "bar", {}, {-2, 3}).Get<RectTransform>();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, -1});
  });
  game.Resize(1680, 720);
  EXPECT_THAT(game.Get<BoxCollider>("bar").Bounds().min, IsAt(-22.333f, 6));
  EXPECT_THAT(game.Get<RectTransform>("bar").WorldCorners()[2], IsAt(22.333f, 9));
}

TEST_F(Canvases, ButtonsAndTogglesTakeClicksWhileTheyAreInteractable) {
  int clicks = 0;
  Build([&](Node screen) {
    const Node button = Element(screen, "button", {0, 5}, {4, 2});
    button.Add<Button>().onClick.Add(*handler, [&] { ++clicks; });
    button.Add<UButtonScale>();
    auto& group = screen.Add<ToggleGroup>();
    Element(screen, "a", {-5, 0}, {2, 2}).Add<Toggle>().group = group;
    Element(screen, "b", {5, 0}, {2, 2}).Add<Toggle>().group = group;
  });
  PressAt({0, 5});
  game.Wait(0.2);
  EXPECT_EQ(ScaleOf("button").x, 1.1f);
  // A release away from the button gives its scale back but is no click, which is why the count
  // ends at 1.
  MoveTo({9, 9});
  game.Release();
  game.Wait(0.2);
  EXPECT_EQ(ScaleOf("button").x, 1);
  game.Tap("button");
  game.Get<Button>("button").SetInteractable(false);
  game.Tap("button");
  EXPECT_EQ(clicks, 1);

  // The second tap on b must not switch it off, for a group keeps one toggle on.
  for (const char* toggle : {"a", "b", "b"}) game.Tap(toggle);
  EXPECT_FALSE(game.Get<Toggle>("a").IsOn());
  EXPECT_TRUE(game.Get<Toggle>("b").IsOn());
}

TEST_F(Canvases, AFieldEditsWholeCharactersAndOnlyWhileItHasTheKeyboard) {
  std::vector<std::string> entered;
  Build([&](Node screen) {
    Element(screen, "field", {}, {8, 2})
        .Add<InputField>()
        .onEndEdit.Add(*handler, [&](const std::string& text) { entered.push_back(text); });
  });
  const auto type = [&](std::string text) {
    // Pushed text is only taken up by the next frame.
    Input::PushText(std::move(text));
    game.Frames();
  };
  type("lost");
  game.Tap("field");
  type("añéz");
  // The caret moves in front of the z, so the backspace removes the é. It takes more than one byte
  // in UTF-8, and all of them have to go.
  game.PressKey(engine::Key::LEFT);
  game.PressKey(engine::Key::BACKSPACE);
  game.PressKey(engine::Key::ENTER);
  type("lost");

  game.Get<InputField>("field").SetText("");
  game.Get<InputField>("field").contentType = InputField::ContentType::DECIMAL;
  game.Tap("field");
  // The x, the second point and the minus that isn't in front are dropped, which leaves -1.50. A
  // tap elsewhere ends the edit just as Enter does.
  type("-1x.5.-0");
  TapAt({9, 9});
  EXPECT_THAT(entered, ElementsAre("añz", "-1.50"));
}

// Three pages of 10 x 10 with a gap of 1; the first holds a list of its own.
class CanvasPager : public UiTest {
 protected:
  CanvasPager() {
    Build([this](Node screen) {
      const Node node = Element(screen, "pager", {}, {10, 10});
      const Node content = node.Group("content");
      auto& scroll = node.Add<ScrollRect>();
      scroll.content = content.Add<RectTransform>();
      scroll.vertical = false;
      // The pages are created on top of one another; laying them out is the pager's work.
      for (const char* name : {"first", "second", "third"}) Element(content, name, {}, {10, 10});
      auto& list = content["first"].Add<UScrollRect>();
      // The rows are 30 high in a page of 10 and start aligned at the top: from -25 to 5.
      list.content = Element(content["first"], "rows", {0, -10}, {10, 30});
      list.horizontal = false;

      pager = node.Add<UScrollPage>();
      pager->pageGap = 1;
      pager->swipeMoveThreshold = 0.2f;
      pager->useIndicator = true;
      pager->indicatorSelected = "page_dot_on";
      pager->indicatorUnselected = "page_dot_off";
      pager->onAppearPage = [this](int index, RectTransform&) { appeared.push_back(index); };
    });
  }

  Ref<UScrollPage> pager;
  std::vector<int> appeared;
};

TEST_F(CanvasPager, AListKeepsItsOwnDragsAndHandsTheOthersToThePager) {
  // Places count from the content's left edge: 5 to the middle of a page, and twice 10 + 1 to the
  // third, make 27.
  EXPECT_THAT(game.Get<RectTransform>("third").AnchoredPosition(), IsAt(27, 0));
  EXPECT_THAT(game.Get<RectTransform>("content").Size(), IsAt(32, 10));

  Drag({0, -4}, {0, 4}, 0.05);
  game.Wait(3);
  // The flick runs on to the end of the list, where the rows reach from -5 to 25.
  EXPECT_THAT(PlaceOf("rows"), IsAt(0, 10));

  // The list doesn't scroll sideways, so this drag reaches the pager. Two units in 0.25 let the
  // first page slide back; three units in 0.1 turn to the second.
  Drag({4, 0}, {2, 0}, 0.25);
  game.Wait(2);
  EXPECT_THAT(PlaceOf("first"), IsAt(0, 0));
  appeared.clear();
  Drag({4, 0}, {1, 0}, 0.1);
  game.Wait(2);
  EXPECT_THAT(PlaceOf("second"), IsAt(0, 0));
  EXPECT_THAT(appeared, ElementsAre(1));
  EXPECT_TRUE(game.Get("Indicators").ChildAt(1).Get<Toggle>()->IsOn());
}

// With three pages, index 3 is the first one out of range. Only the removal reports it; the moves
// are silent.
TEST_F(CanvasPager, IndicesBeyondThePagesChangeNothing) {
  game.ExpectError("UScrollPage.RemovePage : Out of index");
  EXPECT_EQ(pager->RemovePage(3), nullptr);
  pager->MoveTo(7);
  pager->MovePrev();
  pager->FastSwipe(0);
  game.Wait(1);
  EXPECT_EQ(pager->CurrentIndex(), 0);

  while (pager->PageCount() > 0) pager->RemovePage(0);
  // An empty pager has the index -1, and moving on from there must leave it so.
  pager->MoveNext();
  game.Frames();
  EXPECT_EQ(pager->CurrentIndex(), -1);
  EXPECT_EQ(game.Get("Indicators").ChildCount(), 0);
}

}  // namespace
