#pragma once

#include "engine/prelude.h"
#include "ui/input/ui_touch.h"

class TouchUIItem;
class UIScrollableArea;

// Turns the finger or the mouse into presses, moves and releases of touch items, once a frame, and then
// lets others look at the input. There is one, kept across engine scenes. It rests while time stands still.
class TouchUIManager final : public Component {
 public:
  static constexpr float BUTTON_EXPAND_THRESHOLD_MILLIMETER = 9;
  static constexpr float SCROLL_BEGIN_THRESHOLD_MILLIMETER = 1;

  // Made on first use.
  static TouchUIManager& Instance();
  // Null when there is none, as while the game shuts down.
  static TouchUIManager* Existing();

  // The two thresholds in world units, and the millimetres in a pixel; measured when the manager wakes.
  static float buttonExpandThreshold();
  static float scrollBeginThreshold();
  static float PIXEL_TO_MILLIMETER();

  // The touch item on the front collider at a screen point, or null.
  static TouchUIItem* ItemAt(Vec2 screenPoint);

  const ClassTable& Class() const override;

  void RegisterScrollableArea(UIScrollableArea& area);
  void UnRegisterScrollableArea(const UIScrollableArea& area);
  // Whether a finger is dragging another area than this one.
  bool IsalreadyScrolling(const UIScrollableArea& area) const;
  // Lets go of the pressed items below `item`, as if the finger were on `item` itself.
  void HandPressTo(TouchUIItem& item);

  // After the frame's input pass, unless a handler of some item is running.
  Event<> OnInputUpdate;
  Event<> OnAnyPress;
  Event<float> OnScrollWheelChange;

  bool inputEnabled = true;
  // Up to five fingers press an item each.
  bool useMultiTouch = false;

 private:
  // A finger and the item that it holds.
  struct Hold {
    Ref<TouchUIItem> item;
    UITouch firstTouch;
  };

  void Awake() override;
  void Update() override;

  void CheckSingleTouch();
  void CheckMultiTouch();
  std::optional<UITouch> CurrentTouch() const;
  std::optional<UITouch> MouseTouch() const;
  void Follow(Hold& hold, const UITouch& touch, TouchUIItem* hit);
  static void LetGo(Hold& hold, TouchUIItem* hit);

  Hold pressed;
  std::map<int, Hold> fingers;
  Vec2 lastMousePosition{0};
  std::vector<Ref<UIScrollableArea>> scrollableAreas;
  bool isFirstTouch = false;
  bool isFirstPressingUIItem = false;
};
