// The objects of a paged scroller: its pages and its row of icons.

#include "engine/objects/templates.h"
#include "engine/render/renderer.h"
#include "meta/map/package_page.h"
#include "ui/scroll/ui_scroll_page.h"
#include "ui/scroll/ui_scrollable_area.h"

namespace {

// One page on each side of the current one; PageObject and UpdatePages count on the current page
// being in the middle slot.
constexpr int kRecycledPageCount = 3;

// Without a usable template the copy is a bare child with the template's name, so callers get an
// object either way.
Object& CopyOf(const std::string& templateName, Object& parent) {
  Object* copy = templateName.empty() ? nullptr : engine::Templates::Instantiate(templateName, &parent);
  return copy ? *copy : parent.AddChild(templateName);
}

}  // namespace

Object& UIScrollPage::MakePage() {
  Object& page = CopyOf(pagePrefab, *scroll->contentContainer);
  if (useLevelPackage) page.GetOrAdd<PackagePage>().Reset(*this);
  return page;
}

// The count matters only for designed pages. The recycled ones are filled up to three, however
// often this is called.
void UIScrollPage::CreatePage(int count) {
  if (!scroll) return;
  if (designInEditor) {
    for (int i = 0; i < count; ++i) designPages.emplace_back(MakePage());
  } else {
    while (pages.size() < kRecycledPageCount) pages.emplace_back(MakePage());
  }
  UpdatePages();
}

// Null beyond the ends. Recycled pages exist only next to the current one: with page 4 current, 3,
// 4 and 5 lie in slots 0, 1 and 2, and at() throws for a page farther off.
Object* UIScrollPage::PageObject(int index) const {
  if (index < 0 || index >= pageCount) return nullptr;
  return (designInEditor ? designPages.at(index) : pages.at(index - pageIndex + 1)).Get();
}

// At the ends a recycled page gets an index without a page, such as -1. It is placed all the same
// but stays hidden.
void UIScrollPage::PlacePage(Object& page, int index) const {
  page.SetName("Page" + std::to_string(index));
  page.GetTransform().SetLocalX(scroll->VisibleAreaLength() * static_cast<float>(index));
  page.SetActive(index >= 0 && index < pageCount);
}

void UIScrollPage::UpdatePages() {
  while (designInEditor && std::ssize(designPages) < pageCount) designPages.emplace_back(MakePage());
  // Recycled objects keep their slots, so after a turn each stands for another page and needs the
  // refill that SetPageIndex then asks for through Invalidate.
  int index = designInEditor ? 0 : pageIndex - 1;
  for (const Ref<Object>& page : designInEditor ? designPages : pages) PlacePage(*page, index++);
}

void UIScrollPage::Invalidate() {
  if (pageCount == 0) return;
  if (pageIndex >= pageCount) return Log::Warning("Wrong page index.");
  if (designInEditor && autoDeactivePage) {
    for (int i = 0; i < std::ssize(designPages); ++i) {
      // Only hides; a page that comes near again is shown by UpdatePage.
      if (std::abs(i - pageIndex) > 1) designPages[i]->SetActive(false);
    }
  }
  for (const int index : {pageIndex, pageIndex - 1, pageIndex + 1}) {
    if (Object* page = PageObject(index)) UpdatePage(*page, index);
  }
}

void UIScrollPage::UpdatePage(Object& page, int index) {
  page.SetActive(true);
  IScrollPage* listener = eventListener ? eventListener->Get<IScrollPage>() : nullptr;
  if (!listener) return;
  listener->OnUpdatePage(*this, page, index);

  PackagePage* grid = page.Get<PackagePage>();
  if (designInEditor || !useLevelPackage || !grid) return;
  const int levelsPerPage = packageWidth * packageHeight;
  for (int place = 0; place < levelsPerPage; ++place) {
    Object* level = grid->Item(place);
    if (!level) continue;
    // Hidden unless the listener says otherwise. Levels are numbered through all pages: on a 5 by
    // 5 grid, place 3 of page 2 is level 53.
    bool enable = false;
    eventListener->Get<IScrollLevel>()->OnUpdateLevel(*this, *level, index, levelsPerPage * index + place,
                                                      enable);
    level->SetActive(enable);
  }
}

void UIScrollPage::CreateIconRow() {
  const Object* page = PageObject(pageIndex);
  const Renderer* renderer = page ? page->Get<Renderer>() : nullptr;
  const auto rows = static_cast<float>(packageHeight);
  const float gridHeight = useLevelPackage ? levelSize.y * rows + packageMargin.y * (rows - 1) : 0;
  // Half the page's height plus the margin. Without a renderer the level grid counts: 5 rows of
  // height 2 with margins of 0.5 are 12 high, so an icon margin of 1 puts the row 7 from the
  // middle.
  const float distance = iconMargin + (renderer ? renderer->Bounds().Height() : gridHeight) / 2;

  iconsParent = GetObject().AddChild("PageIcons");
  iconsParent->GetTransform().SetLocalY(pageIconAlign == PAGE_ICON_ALIGN::TOP ? distance : -distance);
  activeIcon = CopyOf(activePageIcon, *iconsParent);
  pageIcons = {activeIcon};
}

void UIScrollPage::UpdateIcons() {
  if (pageIconAlign == PAGE_ICON_ALIGN::DISABLE || !scroll) return;
  if (!iconsParent) CreateIconRow();
  while (std::ssize(pageIcons) < pageCount) pageIcons.emplace_back(CopyOf(deactivePageIcon, *iconsParent));

  // The active icon is taken out and put back at the current page, which shifts the others without
  // changing their order. The row holds at least pageCount icons before this, so the position is
  // within it.
  std::erase(pageIcons, activeIcon);
  pageIcons.insert(pageIcons.begin() + pageIndex, activeIcon);
  for (int i = 0; i < std::ssize(pageIcons); ++i) {
    // Centres the row: five icons with an offset of 0.5 run from -1 to 1. Surplus icons are hidden
    // and kept for a larger count.
    const float fromMiddle = static_cast<float>(i) - static_cast<float>(pageCount - 1) / 2;
    pageIcons[i]->SetActive(i < pageCount);
    pageIcons[i]->GetTransform().SetLocalPosition({iconOffset * fromMiddle, 0, 0});
  }
}
