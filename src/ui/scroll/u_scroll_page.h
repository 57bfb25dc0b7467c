#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/prelude.h"

// Makes the canvas scroll rect on its object a horizontal pager: it snaps to the nearest page, turns one on
// a fast swipe, and can show a row of indicators.
class UScrollPage final : public Component, public engine::DragHandler {
 public:
  using RectTransform = engine::canvas::RectTransform;
  enum class INDICATOR_POSITION { TOP, BOTTOM };

  const ClassTable& Class() const override;

  // The nearest page, or -1 without one. Writing it jumps there.
  int CurrentIndex() const;
  void SetCurrentIndex(int index);
  int PageCount() const { return static_cast<int>(pages.size()); }
  int GetClosestIndex() const;
  std::vector<int> GetVisiblePageIndices() const;
  static Rect GetWorldRect(const RectTransform& rt) { return rt.WorldRect(); }

  void AddPage(RectTransform& page);
  // The page becomes a root object.
  RectTransform* RemovePage(int index);

  // Glides there.
  void MoveTo(int index);
  void MoveNext() { SetCurrentIndex(CurrentIndex() + 1); }
  void MovePrev() { SetCurrentIndex(CurrentIndex() - 1); }
  void FastSwipe(float movementSec);

  void ArrangePages();
  void InvalidatePages();
  void InvalidateContentSize();
  void BuildIndicator();
  void UpdateIndicator();

  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent&) override;

  int pageGap = 0;
  float transferSpeed = 10;
  // The content's way in one frame.
  float swipeMoveThreshold = 5;
  float swipeTimeThreshold = 0.3f;
  bool useIndicator = false;
  float indicatorFromScroll = 10;
  INDICATOR_POSITION indicatorPosition = INDICATOR_POSITION::BOTTOM;
  // Names of sprites.
  std::string indicatorSelected, indicatorUnselected;
  std::function<void(int index, RectTransform& page)> onAppearPage, onDisappearPage;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override { InvalidatePages(); }
  void OnDisable() override;
  void Update() override;

  bool HasPage(int index) const { return index >= 0 && index < PageCount(); }
  Vec3 ContentPosition() const { return content->GetTransform().LocalPosition(); }
  Vec3 PositionShowing(int index) const;
  void Adopt(RectTransform& page);
  void PlacePage(int index);
  void CreateIndicatorToggleGroup();
  engine::canvas::Toggle& CreateIndicatorToggle(engine::canvas::ToggleGroup& tgg) const;
  static Sprite& CreateToggleImage(std::string name, std::string_view sprite, Object& parent);

  bool dragging = false;
  float downValue = 0;
  double pressTime = 0;
  int beginDragIndex = 0;
  Vec3 destination{0};
  Vec2 indicatorSize{0};
  Ref<engine::canvas::ScrollRect> scrollRect;
  Ref<RectTransform> scrollRectTF, content;
  Ref<engine::canvas::ToggleGroup> indicatorRoot;
  std::vector<int> visiblePages;
  std::vector<Ref<RectTransform>> pages;
  std::vector<Ref<engine::canvas::Toggle>> indicators;
};
