/*
 * Lays pages out in a row inside a canvas scroll view and brings one of them to the middle of the
 * window. Awake adopts the content's children and sets the anchors that the position arithmetic
 * relies on. MoveTo only sets the destination, towards which Update glides while no drag is on;
 * SetCurrentIndex sets it and jumps there. The end of a drag picks the closest page or, after a
 * quick swipe, its neighbour. Scrolling refreshes the visible pages, which drives the appear and
 * disappear callbacks and the indicator.
 */
#include "ui/scroll/u_scroll_page.h"

#include "engine/render/sprite.h"

using engine::canvas::RectTransform, engine::canvas::ScrollRect, engine::canvas::Toggle,
    engine::canvas::ToggleGroup;

namespace {

constexpr float kNearlyThere = 0.001f;

}  // namespace

const ClassTable& UScrollPage::Class() const {
  static const ClassTable table = Describe<UScrollPage>("UScrollPage", Component::Class())
                                      .Message("MoveNext", &UScrollPage::MoveNext)
                                      .Message("MovePrev", &UScrollPage::MovePrev)
                                      .Property("CurrentIndex", &UScrollPage::GetClosestIndex)
                                      .Property("PageCount", &UScrollPage::PageCount);
  return table;
}

void UScrollPage::Awake() {
  scrollRect = GetObject().Get<ScrollRect>();
  scrollRectTF = GetObject().GetOrAdd<RectTransform>();
  indicatorSize = Sprite(indicatorSelected).NaturalSize();
  if (scrollRect) content = scrollRect->content;
  if (!content) return Log::Error("UScrollPage.Start : Content is null.");

  // Inertia and limits are off so that the scroll view does not move the content while Update is
  // gliding it.
  scrollRect->inertia = false;
  scrollRect->movementType = ScrollRect::MovementType::UNRESTRICTED;
  // With the pivot on its left edge and the anchors in the middle, the content shows a page when
  // its x is the negative of the page's x, as PositionShowing computes.
  content->SetPivot({0, 0.5f});
  content->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  for (Object* child : content->GetObject().Children()) Adopt(child->GetOrAdd<RectTransform>());
  ArrangePages();
  if (useIndicator) BuildIndicator();
}

void UScrollPage::OnEnable() {
  if (!content) return;
  InvalidatePages();
  scrollRect->onValueChanged.Add(*this, [this](Vec2) { InvalidatePages(); });
}

void UScrollPage::OnDisable() {
  // Cleared here so that Update is not left waiting for the end of a drag that was cut off.
  dragging = false;
  if (scrollRect) scrollRect->onValueChanged.Remove(*this);
}

void UScrollPage::Update() {
  if (dragging || !content) return;
  // Each frame covers a share of the remaining way: a speed of 10 and a frame of 0.02 seconds give
  // 0.2. The cap at 1 keeps a long frame from overshooting.
  const float share = std::min(transferSpeed * Clock::DeltaTime(), 1.0f);
  const Vec3 position = glm::mix(ContentPosition(), destination, share);
  // Shares of the remaining way only approach the end, so the last small distance is closed in one
  // step.
  content->GetTransform().SetLocalPosition(glm::distance(position, destination) < kNearlyThere ? destination
                                                                                               : position);
}

Vec3 UScrollPage::PositionShowing(int index) const {
  return pages[index]->GetTransform().LocalPosition() * Vec3(-1, 1, 1);
}

// Returns -1 when there are no pages. Between two equally close pages the lower index wins.
int UScrollPage::GetClosestIndex() const {
  int closest = -1;
  const auto distanceTo = [this](int index) {
    return glm::distance(PositionShowing(index), ContentPosition());
  };
  for (int index = 0; index < PageCount(); ++index) {
    if (closest < 0 || distanceTo(index) < distanceTo(closest)) closest = index;
  }
  return closest;
}

int UScrollPage::CurrentIndex() const {
  if (!content) Log::Error("UScrollPage.CurrentIndex : Content is null.");
  return GetClosestIndex();
}

void UScrollPage::SetCurrentIndex(int index) {
  if (!HasPage(index)) return;
  // The destination is set as well as the position, otherwise Update would glide back to the old
  // one.
  destination = PositionShowing(index);
  content->GetTransform().SetLocalPosition(destination);
}

void UScrollPage::MoveTo(int index) {
  if (HasPage(index)) destination = PositionShowing(index);
}

void UScrollPage::Adopt(RectTransform& page) {
  page.SetPivot(Vec2(0.5f));
  page.SetAnchors({0, 0.5f}, {0, 0.5f});
  pages.emplace_back(page);
}

void UScrollPage::PlacePage(int index) {
  float x = scrollRectTF->Size().x / 2;
  if (index > 0) {
    const RectTransform& before = *pages[index - 1];
    // The first page is centred in the window and each later one follows by the width of the page
    // before it plus the gap. A window of 800, pages of 600 and a gap of 20 give 400, 1020 and
    // 1640.
    x = before.AnchoredPosition().x + before.Size().x + static_cast<float>(pageGap);
  }
  pages[index]->SetAnchoredPosition({x, 0});
}

void UScrollPage::ArrangePages() {
  for (int index = 0; index < PageCount(); ++index) PlacePage(index);
  InvalidateContentSize();
  SetCurrentIndex(GetClosestIndex());
}

void UScrollPage::AddPage(RectTransform& page) {
  if (!content) return;
  page.GetObject().SetParent(&content->GetObject(), Keep::LOCAL);
  Adopt(page);
  // The new page goes last, so the others keep their places and only this one is positioned.
  PlacePage(PageCount() - 1);
  InvalidateContentSize();
  if (useIndicator) BuildIndicator();
  if (PageCount() == 1) SetCurrentIndex(0);
}

RectTransform* UScrollPage::RemovePage(int index) {
  if (!HasPage(index)) {
    Log::Error("UScrollPage.RemovePage : Out of index");
    return nullptr;
  }
  // Taken before the erase, which shifts the later indices. The page is detached, not destroyed,
  // and goes back to the caller.
  RectTransform& page = *pages[index];
  pages.erase(pages.begin() + index);
  page.GetObject().SetParent(nullptr);
  ArrangePages();
  if (useIndicator) BuildIndicator();
  return &page;
}

void UScrollPage::InvalidateContentSize() {
  if (!content) return;
  const Vec2 window = scrollRectTF->Size();
  // Half a window beyond the last page's centre lets that page reach the middle: 400 + 1640 = 2040
  // in a window of 800.
  if (!pages.empty())
    return content->SetSizeDelta({window.x / 2 + pages.back()->AnchoredPosition().x, window.y});
  content->SetAnchoredPosition(Vec2(0));
  content->SetSizeDelta(window);
  // Read after the content has been put back, so that Update has no way left to go when there are
  // no pages.
  destination = ContentPosition();
}

void UScrollPage::OnBeginDrag(const engine::PointerEvent&) {
  if (!content) return;
  dragging = true;
  beginDragIndex = CurrentIndex();
  downValue = ContentPosition().x;
  pressTime = Clock::RealTime();
}

void UScrollPage::OnEndDrag(const engine::PointerEvent&) {
  // Does nothing unless a drag is on, which covers one that OnDisable has already ended.
  if (!std::exchange(dragging, false)) return;
  const auto duration = static_cast<float>(Clock::RealTime() - pressTime);
  // A swipe counts only if the closest page is still the one from the start; otherwise the drag
  // itself has chosen the page.
  if (beginDragIndex == CurrentIndex() && duration < swipeTimeThreshold) return FastSwipe(duration);
  MoveTo(CurrentIndex());
}

void UScrollPage::FastSwipe(float movementSec) {
  if (pages.empty() || movementSec <= 0) return;
  // The average speed of the drag, expressed as the way covered in one frame: -300 in 0.15 seconds
  // with a frame of 0.02 gives -40. A negative way means the content went left, towards the next
  // page.
  const float wayPerFrame = Clock::DeltaTime() * (ContentPosition().x - downValue) / movementSec;
  // Leaves the destination as it was, so Update glides back to it.
  if (std::abs(wayPerFrame) <= swipeMoveThreshold) return;
  MoveTo(std::clamp(CurrentIndex() + (wayPerFrame < 0 ? 1 : -1), 0, PageCount() - 1));
}

std::vector<int> UScrollPage::GetVisiblePageIndices() const {
  std::vector<int> visible;
  for (int index = 0; index < PageCount(); ++index) {
    if (GetWorldRect(*pages[index]).Overlaps(GetWorldRect(*scrollRectTF))) visible.push_back(index);
  }
  return visible;
}

void UScrollPage::InvalidatePages() {
  const std::vector<int> now = GetVisiblePageIndices();
  // The stored list is replaced before any callback runs, so a callback that leads back here
  // compares against the new state. Going from pages 0 and 1 to 1 and 2 announces that 2 appears,
  // then that 0 disappears.
  const std::vector<int> before = std::exchange(visiblePages, now);
  const auto tell = [this](const auto& callback, const std::vector<int>& some,
                           const std::vector<int>& except) {
    for (const int index : some) {
      if (callback && HasPage(index) && std::ranges::count(except, index) == 0)
        callback(index, *pages[index]);
    }
  };
  tell(onAppearPage, now, before);
  tell(onDisappearPage, before, now);
  UpdateIndicator();
}

void UScrollPage::BuildIndicator() {
  if (!indicatorRoot) CreateIndicatorToggleGroup();
  while (indicators.size() < pages.size()) indicators.emplace_back(CreateIndicatorToggle(*indicatorRoot));
  // Each surplus mark's object is destroyed before its entry is popped, as the entry is what leads
  // to it.
  for (; indicators.size() > pages.size(); indicators.pop_back()) indicators.back()->GetObject().Destroy();
  for (int i = 0; i < PageCount(); ++i) {
    const int middle = PageCount() / 2;
    // Marks are spaced one selected sprite's width apart around the middle index: five pages give
    // offsets of -2 to 2 widths.
    const auto fromMiddle = static_cast<float>(i - middle);
    indicators[i]->GetObject().Get<RectTransform>()->SetAnchoredPosition({indicatorSize.x * fromMiddle, 0});
  }
  UpdateIndicator();
}

void UScrollPage::UpdateIndicator() {
  const int current = GetClosestIndex();
  // Without pages the closest index is -1, which matches no mark.
  for (int i = 0; i < std::ssize(indicators); ++i) indicators[i]->SetIsOn(i == current);
}

void UScrollPage::CreateIndicatorToggleGroup() {
  // The row is a sibling of the scroll view, so its place is worked out from the view's own: a
  // height of 400 at y = 0 and an offset of 30 put it at 230 for TOP and -230 otherwise.
  Object& row = Object::Create("Indicators", GetObject().Parent());
  const float side = indicatorPosition == INDICATOR_POSITION::TOP ? 1 : -1;
  const float distance = scrollRectTF->Size().y / 2 + indicatorFromScroll;
  row.Add<RectTransform>().SetAnchoredPosition({0, scrollRectTF->AnchoredPosition().y + side * distance});
  indicatorRoot = row.Add<ToggleGroup>();
}

Toggle& UScrollPage::CreateIndicatorToggle(ToggleGroup& tgg) const {
  const Object& indicator = Object::Build("Indicator", &tgg.GetObject(), [&](Object& object) {
    object.Add<RectTransform>().SetSizeDelta(indicatorSize);
    const Sprite& background = CreateToggleImage("Background", indicatorUnselected, object);
    auto& toggle = object.Add<Toggle>();
    toggle.graphic = CreateToggleImage("Mark", indicatorSelected, background.GetObject());
    toggle.group = tgg;
    // The marks only display the current page; UpdateIndicator sets them from code.
    toggle.SetInteractable(false);
  });
  return *indicator.Get<Toggle>();
}

Sprite& UScrollPage::CreateToggleImage(std::string name, std::string_view sprite, Object& parent) {
  Object& object = parent.AddChild(std::move(name));
  Sprite& image = object.Add<Sprite>(sprite);
  object.Add<RectTransform>().SetSizeDelta(image.NaturalSize());
  return image;
}
