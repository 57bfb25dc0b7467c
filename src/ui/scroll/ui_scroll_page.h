#pragma once

#include "engine/prelude.h"

class UIScrollableArea;
class UIScrollPage;

class IScrollPage {
 public:
  virtual void OnChangedPage(UIScrollPage& scrollPage, Object& page, int pageIndex) = 0;
  // The page object is about to show that page: fill it.
  virtual void OnUpdatePage(UIScrollPage& scrollPage, Object& page, int pageIndex) = 0;

 protected:
  ~IScrollPage() = default;
};

class IScrollLevel : public IScrollPage {
 public:
  // Fill one level button; it shows only if `enable` is set.
  virtual void OnUpdateLevel(UIScrollPage& scrollPage, Object& level, int pageIndex, int levelIndex,
                             bool& enable) = 0;

 protected:
  ~IScrollLevel() = default;
};

enum class PAGE_ICON_ALIGN { DISABLE, TOP, BOTTOM };

// Makes the horizontal scroll area on its object a row of equal pages that always comes to rest on one. The
// pages are either designed one by one, or three copies of a template that take turns.
class UIScrollPage final : public Component {
 public:
  const ClassTable& Class() const override;

  int PageIndex() const { return pageIndex; }
  void SetPageIndex(int index);
  int PageCount() const { return pageCount; }
  void SetPageCount(int count);
  float PageGap() const { return pageGap; }
  void SetPageGap(float gap);

  void ChangePage(int index, bool withAnimation, float duration = kTurnSeconds);
  void GoToNextPage() { ChangePage(pageIndex + 1, true); }
  void GoToPrevPage() { ChangePage(pageIndex - 1, true); }
  // Moves the content alone: the current page stays the same.
  void GoTo(int index, float duration);
  bool IsTweening() const { return tweener.IsActive(); }
  void StopTween() { tweener.Kill(); }
  void TweenPage(float duration, float destination);
  // Decides where the drag that just ended comes to rest.
  void ProcessPaging(float duration);

  void CreatePage(int count);
  // Has the listener fill the current page and its neighbours.
  void Invalidate();
  void UpdatePage(Object& page, int index);
  void UpdatePages();
  void UpdateIcons();

  float iconOffset = 0.5f;
  float iconMargin = 1;
  int packageWidth = 5, packageHeight = 5;
  bool designInEditor = true;
  bool useLevelPackage = false;
  int preparePageCount = 0;
  bool autoDeactivePage = true;
  Ref<Camera> pageCamera;
  Vec2 packageMargin{0}, packageOffset{0}, levelSize{0};
  // Names of templates.
  std::string pagePrefab, levelPrefab, activePageIcon, deactivePageIcon;
  // Carries the listener, and gets "OnCompleteSwipe" with the page of the swipe before.
  Ref<Object> eventListener;
  std::vector<Ref<Object>> customPages;
  PAGE_ICON_ALIGN pageIconAlign = PAGE_ICON_ALIGN::DISABLE;
  bool pageLengthIsScreen = true;
  // The part of a page that a slow drag must exceed.
  float movementSensitivity = 0.2f;
  // A shorter press is a flick.
  float accelerationThresholdTime = 0.3f;
  float accelerationSensitivity = 0.5f;

 private:
  static constexpr float kTurnSeconds = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonDown();
  void OnButtonRelease();

  int ClampToPages(int index) const;
  int PageAfterDrag(float dragged, float heldSeconds) const;
  Object* PageObject(int index) const;
  Object& MakePage();
  void PlacePage(Object& page, int index) const;
  void ResetArea();
  void CreateIconRow();

  float pageGap = 0;
  int pageIndex = 0, pageCount = 0, prevPageIndex = 0;
  float valuePerPage = 0, threshold = 0;
  float downValue = 0, upValue = 0;
  double pressTime = 0;
  float prevDestinationValue = 0;
  Tween tweener;
  Ref<UIScrollableArea> scroll;
  // The previous, the current and the next page, when pages take turns.
  std::vector<Ref<Object>> pages;
  std::vector<Ref<Object>> designPages;
  Ref<Object> activeIcon, iconsParent;
  std::vector<Ref<Object>> pageIcons;
};
