/*
 * Turns a press and release on the scroll area's background into a page turn. The press notes the
 * scroll value, the release compares it with the new one and picks a page, a tween slides the area
 * there, and SetPageIndex refills the pages and tells the listener. Pages are spaced evenly over
 * the scroll value 0 to 1, so page i rests at i * valuePerPage.
 */
#include "ui/scroll/ui_scroll_page.h"

#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "ui/input/touch_ui_item.h"
#include "ui/scroll/ui_scrollable_area.h"

const ClassTable& UIScrollPage::Class() const {
  static const ClassTable table = Describe<UIScrollPage>("UIScrollPage", Component::Class())
                                      .Message("GoToNextPage", &UIScrollPage::GoToNextPage)
                                      .Message("GoToPrevPage", &UIScrollPage::GoToPrevPage)
                                      .Property("PageIndex", &UIScrollPage::PageIndex)
                                      .Property("PageCount", &UIScrollPage::PageCount)
                                      .Property("PageGap", &UIScrollPage::PageGap);
  return table;
}

void UIScrollPage::Awake() {
  UIScrollableArea* area = GetObject().Get<UIScrollableArea>();
  if (!area) return Log::Warning("'{}' needs a UIScrollableArea.", GetObject().Name());
  if (!GetObject().Get<BoxCollider>()) return Log::Warning("'{}' needs a BoxCollider.", GetObject().Name());
  if (!pageCamera) return Log::Warning("'Page Camera' must be set.");
  if (useLevelPackage && eventListener && !eventListener->Get<IScrollLevel>()) {
    return Log::Warning("Event Listener must inherit 'IScrollLevel'");
  }

  // Set only once the checks above have passed: a null scroll marks a pager that could not be set
  // up, and OnEnable, OnDisable and SetPageCount then do nothing.
  scroll = area;
  scroll->SetVisibleAreaLength(pageLengthIsScreen ? pageCamera->ViewSize().x : pageGap);
  designPages = designInEditor ? customPages : std::vector<Ref<Object>>();
  CreatePage(preparePageCount - static_cast<int>(designPages.size()));
  if (designInEditor) SetPageCount(static_cast<int>(customPages.size()));
}

void UIScrollPage::OnEnable() {
  if (!scroll || !scroll->backgroundUIItem) return;
  scroll->backgroundUIItem->OnDown.Add(*this, &UIScrollPage::OnButtonDown);
  scroll->backgroundUIItem->OnRelease.Add(*this, &UIScrollPage::OnButtonRelease);
}

void UIScrollPage::OnDisable() {
  if (!scroll || !scroll->backgroundUIItem) return;
  scroll->backgroundUIItem->OnDown.Remove(*this);
  scroll->backgroundUIItem->OnRelease.Remove(*this);
  // Hidden in the middle of a drag, it must not come back between two pages.
  if (!IsTweening()) scroll->SetScrollPercentWithoutEvent(static_cast<float>(pageIndex) * valuePerPage);
}

int UIScrollPage::ClampToPages(int index) const { return std::clamp(index, 0, std::max(pageCount - 1, 0)); }

void UIScrollPage::SetPageIndex(int index) {
  // The new index is stored before anything below runs, since UpdatePages and PageObject work from
  // it. Without pages the index stays 0, so the call returns here and PageObject below is not
  // null.
  if (std::exchange(pageIndex, ClampToPages(index)) == ClampToPages(index)) return;
  if (!designInEditor) UpdatePages();
  Invalidate();
  UpdateIcons();
  IScrollPage* listener = eventListener ? eventListener->Get<IScrollPage>() : nullptr;
  if (listener) listener->OnChangedPage(*this, *PageObject(pageIndex), pageIndex);
}

void UIScrollPage::SetPageCount(int count) {
  count = std::max(count, 0);
  if (!scroll || count == pageCount) return;
  pageCount = count;
  // Five pages lie 0.25 apart, and with a sensitivity of 0.2 a slow drag must exceed 0.05. A
  // single page gets 1, which avoids a division by 0. A changed movementSensitivity counts only
  // from the next change of page count.
  valuePerPage = count >= 2 ? 1 / static_cast<float>(count - 1) : 1;
  threshold = std::min(1.0f, valuePerPage * movementSensitivity);
  pageIndex = 0;
  ResetArea();
  UpdateIcons();
}

void UIScrollPage::SetPageGap(float gap) {
  if (std::exchange(pageGap, gap) == gap || !scroll) return;
  scroll->SetVisibleAreaLength(gap);
  ResetArea();
}

// The value goes to 0 before the content length changes, because a new length keeps the content's
// position. Five pages of width 4 make a length of 20 and a range of 16, so a step of 0.25 is
// exactly one page.
void UIScrollPage::ResetArea() {
  StopTween();
  UpdatePages();
  scroll->SetValue(0);
  scroll->SetContentLength(scroll->VisibleAreaLength() * static_cast<float>(pageCount));
}

void UIScrollPage::ChangePage(int index, bool withAnimation, float duration) {
  const int page = ClampToPages(index);
  if (page == pageIndex) return Invalidate();
  if (withAnimation) {
    // Must come before SetPageIndex: GoTo does nothing once the page is already the current one.
    GoTo(page, duration);
  } else {
    StopTween();
    scroll->SetValue(static_cast<float>(page) * valuePerPage);
  }
  SetPageIndex(page);
}

void UIScrollPage::GoTo(int index, float duration) {
  const int page = ClampToPages(index);
  if (page != pageIndex) TweenPage(duration, static_cast<float>(page) * valuePerPage);
}

void UIScrollPage::TweenPage(float duration, float destination) {
  // A new destination replaces the running tween, while a repeated one lets it go on undisturbed.
  if (destination != prevDestinationValue) StopTween();
  if (!scroll || IsTweening()) return;
  prevDestinationValue = destination;
  tweener = tween::Between(*this, scroll->Value(), destination, std::max(duration, 0.0f),
                           [this](float value) { scroll->SetValue(value); });
  tweener.OnComplete([this] {
    if (eventListener) eventListener->SendMessage("OnCompleteSwipe", prevPageIndex, Receiver::OPTIONAL);
    prevPageIndex = pageIndex;
  });
}

void UIScrollPage::OnButtonDown() {
  // The background also goes down when a drag that had left it comes back.
  if (pageCount < 2 || scroll->IsMovingScroll()) return;
  StopTween();
  downValue = scroll->Value();
  pressTime = Clock::RealTime();
}

void UIScrollPage::OnButtonRelease() {
  upValue = scroll->Value();
  ProcessPaging(kTurnSeconds);
}

void UIScrollPage::ProcessPaging(float duration) {
  if (pageCount < 2) return;
  const float dragged = upValue - downValue;
  const int page = ClampToPages(PageAfterDrag(dragged, static_cast<float>(Clock::RealTime() - pressTime)));
  const float destination = static_cast<float>(page) * valuePerPage;
  if (dragged != 0) {
    // The part already dragged shortens the glide: 0.1 of a 0.25 step leaves 60% of the time.
    // Beyond a whole step the result is negative, and TweenPage raises it to 0.
    TweenPage(duration * (1 - std::abs(dragged) / valuePerPage), destination);
    SetPageIndex(page);
  } else if (scroll->Value() != destination) {
    // The press stopped a glide and let go without moving it, so the rest of the way is finished
    // in proportionate time.
    TweenPage(duration * std::abs(scroll->Value() - destination) / valuePerPage, destination);
  } else if (page > 0 && page < pageCount - 1) {
    // Dragged away and exactly back: its last speed must not carry it off the page.
    scroll->StopMotion();
  }
}

int UIScrollPage::PageAfterDrag(float dragged, float heldSeconds) const {
  const bool isFlick = heldSeconds < accelerationThresholdTime;
  // A flick needs less way the shorter it is: with a threshold of 0.05, a sensitivity of 0.5 and
  // 0.1 seconds, 0.0025 is enough.
  const float needed = isFlick ? threshold * accelerationSensitivity * heldSeconds : threshold;
  if (std::abs(dragged) <= needed) return pageIndex;

  const int neighbour = pageIndex + (dragged > 0 ? 1 : -1);
  if (pageLengthIsScreen || pageGap <= 0) return neighbour;
  const float position = -scroll->contentContainer->GetTransform().LocalPosition().x;
  // The content moves left as the pages advance, hence the sign above. At position 9 with a gap of
  // 4 the nearest page is 2. The upper end is left to the caller, which clamps the result.
  const int nearest = std::max(static_cast<int>(std::nearbyint(position / pageGap)), 0);
  return isFlick && nearest == pageIndex ? neighbour : nearest;
}
