#pragma once

#include "engine/prelude.h"

class TouchUIItem;

// A thumb that slides down from the bar's origin as a value goes from 0 to 1.
class UIScrollbar : public Component {
 public:
  const ClassTable& Class() const override;

  float Value() const { return std::clamp(rawValue, 0.0f, 1.0f); }
  // As it was given: outside 0..1 while a list is pulled beyond an end.
  float RawValue() const { return rawValue; }
  void SetScrollPercentWithoutEvent(float value);
  // Makes `thumbSprite` as long as the share of the content that is in view.
  void FitThumb(float visibleShare);

  // When the player drags the thumb.
  Event<float> OnScroll;

  float scrollBarLength = 1;
  float thumbLength = 0;
  // Its origin is its upper end.
  Ref<Transform> thumbTransform;
  // Both optional, and centred on one child of the thumb.
  Ref<Sprite> thumbSprite;
  Ref<TouchUIItem> thumbItem;

 protected:
  void Awake() override;

 private:
  float PointerPosition() const;
  void BeginDrag();
  void Drag();
  void EndDrag();

  float rawValue = 0;
  float grabOffset = 0;
};

// The automatic scrollbar: a hairline at the right edge of the view, which shows while its list moves and
// squashes while the list is pulled beyond an end.
class UIScrollbarExt final : public UIScrollbar {
 public:
  const ClassTable& Class() const override;

  // Half a millimetre.
  float SCROLLBAR_WIDTH();

  void SetBarData(float visibleLength, float contentLength);
  void CreateThumb();
  void UpdateScrollBarAppearance();
  void InitScrollBar(float visibleLength, float contentLength);
  void UpdateScrollBar(float visibleLength, float contentLength);
  void ResizeThumb(float overflow);
  void UpdateThumbsPosition();

  void AnimateShow();
  void AnimateHide();

 private:
  void Update() override;
  Camera* ViewCamera() const;
  Ref<Transform> CreatePiece(std::string name);
  Tween FadeTo(float alpha, float seconds);

  Color matColor = kBlack.WithAlpha(0);
  Ref<Transform> pivot, center, top, bot;
  float pivotPosY = 0;
  float thumbImgLength = 0;
  std::optional<float> width;
};
