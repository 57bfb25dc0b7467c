#pragma once

#include "engine/prelude.h"

class TouchUIItem;
class UIScrollbar;
class UIScrollbarExt;

// A list: content that slides along one axis behind a window. It follows a drag of its background item,
// coasts after a fling, resists and springs back beyond its ends, and obeys the wheel and its scrollbar.
class UIScrollableArea final : public Component {
 public:
  enum class Axes { XAxis, YAxis };

  static constexpr float BOUNCEBACKTIME = 0.2f;
  // Per second.
  static constexpr float SCROLLDAMPING = 2;
  // Visible lengths per second.
  static constexpr float SWIPE_VEL_LIMIT = 7;

  const ClassTable& Class() const override;

  // 0 shows the start and 1 the end. Writing another value stops any drag or fling.
  float Value() const;
  void SetValue(float value);
  void SetScrollPercentWithoutEvent(float value);

  // Writing a length keeps the content where it is, as far as that can be.
  float ContentLength() const { return contentLength; }
  void SetContentLength(float length) { SetLengths(length, visibleAreaLength); }
  float VisibleAreaLength() const { return visibleAreaLength; }
  void SetVisibleAreaLength(float length) { SetLengths(contentLength, length); }
  // Measures the content, and the window from the area's origin to the edge of the view.
  void CalculateContentAndVisibleLength(float contentOffset, float visibleOffset);
  float MeasureContentLength() const;

  // Whether a finger is dragging the content.
  bool IsMovingScroll() const { return isMovingScroll; }
  // Ends a drag or a fling where it is.
  void StopMotion();

  Event<UIScrollableArea&> OnScroll;

  Ref<Object> contentContainer;
  Ref<UIScrollbar> scrollBar;
  Ref<TouchUIItem> backgroundUIItem;
  Axes scrollAxes = Axes::YAxis;
  bool allowSwipeScrolling = true;
  bool allowScrollWheel = true;
  bool createAutoScrollBar = false;
  bool autoContentAndVisibleLength = false;
  // A hard stop at both ends in place of the rubber band.
  bool limitScrollRange = false;
  // Sent with the area to the background item's message target.
  std::string SendMessageOnScrollMethodName;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnBackgroundDown();
  void OnBackgroundRelease();
  void OnWheel(float notches);
  void Drag(float deltaTime);
  void Coast(float deltaTime);
  void Move();
  void BeginMotion();
  void Show(float position);
  UIScrollbarExt* AutoScrollBar() const;

  float Range() const { return contentLength - visibleAreaLength; }
  // Positions along the axis grow towards the end of the content.
  float Along(Vec3 local) const;
  float PointerPosition() const;
  float ContentPosition() const;
  void PlaceContent(float position);
  void SetLengths(float content, float visible);
  void RefreshScrollBar();
  void SendScrollMessage();

  float contentLength = 1;
  float visibleAreaLength = 1;
  // Outside 0..1 while the content is pulled beyond an end.
  float percent = 0;

  bool isBackgroundButtonDown = false;
  bool isSwipeScrollingInProgress = false;
  bool isMovingScroll = false;
  int swipeFingerId = 0;
  float pressStart = 0, previousPointer = 0, contentStart = 0, destination = 0;
  float swipeCurrVelocity = 0;
  Tween wheelGlide;
  float wheelGoal = 0;
};
