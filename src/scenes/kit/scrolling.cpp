/*
 * Builds windows whose content can be dragged. Scroller makes the shared part: an outer node with
 * a touch background, a clipped group in it and a content group in that, joined by a
 * UIScrollableArea. ScrollList adds a scrollbar to this, and Pager a UIScrollPage, whose list of
 * pages Page extends. The returned handle puts new children into the content, but its lookups
 * start at the outer node.
 */
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/sprite.h"
#include "scenes/kit/node.h"
#include "ui/input/touch_ui_item.h"
#include "ui/scroll/ui_scroll_page.h"
#include "ui/scroll/ui_scrollable_area.h"
#include "ui/scroll/ui_scrollbar.h"

namespace kit {
namespace {

// The background steps forward while it is held, and must even then stay behind the rows.
constexpr float kBackgroundDepth = 0.5f;
constexpr float kBarWidth = 0.36f;
// From the window's edge to the middle of the bar, and to its ends.
constexpr float kBarGap = 0.3f;
constexpr float kDotsGap = 0.6f;

// The bar starts at its upper end and runs down its own y axis, with a gap cut off at both ends: a
// list 10 high gets a bar of 9.4. `start` counts from the list's origin, the middle of its top or
// left edge.
UIScrollbar& AddScrollbar(const Node& list, Vec2 size, Axis axis) {
  const bool isHorizontal = axis == Axis::HORIZONTAL;
  const float length = (isHorizontal ? size.x : size.y) - 2 * kBarGap;
  const Vec2 start =
      isHorizontal ? Vec2(kBarGap, -size.y / 2 - kBarGap) : Vec2(size.x / 2 + kBarGap, -kBarGap);

  // A horizontal bar is the upright one, turned.
  const Node node = list.Group("scrollbar", start).Turned(isHorizontal ? 90 : 0);
  node.Plate("track", "scroll_track", {0, -length / 2}, {kBarWidth, length});
  const Node thumb = node.Group("thumb");
  const Node grip = thumb.Plate("grip", "scroll_thumb", {}, {kBarWidth, length});
  // Wider than the drawn grip, 0.6 against 0.36, so that a finger need not hit it exactly.
  grip.Add<BoxCollider>(Vec2(2 * kBarGap, length));

  auto& bar = node.Add<UIScrollbar>();
  bar.scrollBarLength = length;
  bar.thumbTransform = thumb;
  bar.thumbSprite = grip;
  bar.thumbItem = grip.Add<TouchUIItem>();
  return bar;
}

}  // namespace

Node Node::Scroller(std::string name, Vec2 origin, Rect window, Axis axis) const {
  const Node node = Group(std::move(name), origin);
  node.Add<BoxCollider>(window.Size()).center = Vec3(window.Center(), kBackgroundDepth);
  auto& background = node.Add<TouchUIItem>();
  background.registerPressFromChildren = true;
  if (handler) background.sendMessageTarget = handler->GetObject();

  const Node clipped = node.Group("window");
  clipped.Add<engine::ClipRect>(window);
  Object& rows = clipped.Group("content").GetObject();

  auto& area = node.Add<UIScrollableArea>();
  area.backgroundUIItem = background;
  area.contentContainer = rows;
  area.scrollAxes = axis == Axis::HORIZONTAL ? UIScrollableArea::Axes::XAxis : UIScrollableArea::Axes::YAxis;
  area.SetVisibleAreaLength(axis == Axis::HORIZONTAL ? window.Width() : window.Height());
  return {node.GetObject(), rows, handler};
}

Node Node::ScrollList(std::string name, Vec2 at, Vec2 size, Axis axis) const {
  // Moving the origin to the edge and the window back by the same offset keeps the window centred
  // on `at`. With a height of 8, the origin goes up by 4 and the window's centre lies at -4 below
  // it.
  const Vec2 toMiddle = axis == Axis::HORIZONTAL ? Vec2(size.x / 2, 0) : Vec2(0, -size.y / 2);
  const Node list = Scroller(std::move(name), at - toMiddle, Rect::Around(toMiddle, size), axis);
  // A fresh handle on the outer object, because `list` itself would put the bar into the content,
  // where it would be clipped and scroll away.
  list.Get<UIScrollableArea>().scrollBar = AddScrollbar(list.GetObject(), size, axis);
  return list;
}

Node Node::Pager(std::string name, Vec2 at, Vec2 size) const {
  const Node node = Scroller(std::move(name), at, Rect::Around({}, size), Axis::HORIZONTAL);
  node.Get<UIScrollableArea>().allowScrollWheel = false;

  auto& pager = node.Add<UIScrollPage>();
  pager.pageLengthIsScreen = false;
  pager.SetPageGap(size.x);
  pager.pageIconAlign = PAGE_ICON_ALIGN::BOTTOM;
  pager.iconMargin = size.y / 2 + kDotsGap;
  pager.iconOffset = 0.85f;
  pager.activePageIcon = "widgets/page_dot_on";
  pager.deactivePageIcon = "widgets/page_dot_off";
  if (handler) pager.eventListener = handler->GetObject();
  // The nearest ancestor with a "cam" wins; the main camera serves if none is found.
  for (const Object* above = object; above && !pager.pageCamera; above = above->Parent()) {
    if (const Object* cam = above->Find("cam")) pager.pageCamera = cam->Get<Camera>();
  }
  if (!pager.pageCamera) pager.pageCamera = Camera::Main();
  return node;
}

Node Node::Page() const {
  auto& pages = Get<UIScrollPage>().customPages;
  // Numbered before it is appended, so the first is "Page0".
  const Node page = Group("Page" + std::to_string(pages.size()));
  pages.emplace_back(page.GetObject());
  return page;
}

}  // namespace kit
