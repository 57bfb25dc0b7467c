#pragma once

#include "engine/prelude.h"
#include "ui/input/ui_touch.h"

// Something that can be pressed: every button, and the background of every list. It needs a box collider on
// its object. It reports through events and through handler messages, which carry the item and run one at a
// time; a handler whose name begins with "CoOn" is a routine and holds all others back until it ends.
class TouchUIItem : public Component {
 public:
  // How long a finger must rest on a nested item without the hover flag before the item goes down.
  static constexpr float DELAYED_PRESS_THRESHOLD = 0.05f;
  // True while a handler of any item runs.
  static inline PerRun<bool> IsExcuteButton;

  const ClassTable& Class() const override;

  // For the touch manager.
  bool Press(const UITouch& newTouch, TouchUIItem* sentFromChild = nullptr);
  void UpdateTouch(const UITouch& newTouch);
  // Tells the item what the finger is over; answers the item that the finger still holds, or null.
  TouchUIItem* CurrentOverUIItem(TouchUIItem* overItem);
  void Release();

  // Goes up without a click.
  void Exit();
  // A whole click of this item alone, without a touch.
  void SimulateClick();
  // Answers whether the item that was hovered before is this one or one of the ancestors that it reached.
  bool HoverOver(const TouchUIItem* previous);
  void HoverOut(const TouchUIItem* current);

  bool IsPressed() const { return isPressed; }
  void SetIsPressed(bool value) { isPressed = value; }
  const UITouch& Touch() const { return touch; }

  TouchUIItem* ParentUIItem() const { return parentUIItem.Get(); }
  void ManuallySetParent(TouchUIItem* parent) { parentUIItem = parent; }
  void RemoveParent() { parentUIItem = nullptr; }
  void UpdateParent();

  BoxCollider* Collider() const;
  Vec3 ColliderDownSize() const { return colliderDownSize; }
  // Scales the pressed collider, so that it can keep its size in the world while the item is scaled.
  void SetColliderSize(float rate);
  // Takes the collider's present size and centre as the resting ones.
  void UpdateDefaultColliderSize();

  Event<> OnDown, OnUp, OnClick, OnRelease, OnHoverOver, OnHoverOut;
  Event<TouchUIItem&> OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem, OnHoverOverUIItem,
      OnHoverOutUIItem;

  Ref<Object> sendMessageTarget;
  // Where "CoOn" handlers run.
  Ref<Component> sendMessageTargetComponent;
  std::string SendMessageOnDownMethodName, SendMessageOnUpMethodName, SendMessageOnClickMethodName,
      SendMessageOnReleaseMethodName;
  bool isChildOfAnotherUIItem = false;
  bool registerPressFromChildren = false;
  // Goes down at once, grows its collider while held, and goes down again when the finger comes back.
  bool isHoverEnabled = true;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool IsPressDelayed() const { return isChildOfAnotherUIItem && !isHoverEnabled; }
  bool IsSelfOrAncestorOf(const TouchUIItem* item) const;
  void GoDown(bool growsCollider);
  void GoUp(bool restoresCollider, const TouchUIItem* root);
  void GrowCollider();
  void RestoreCollider();
  void Report(const Event<>& plain, const Event<TouchUIItem&>& withItem, const std::string& handlerName);

  bool isPressed = false;
  bool isHoverOver = false;
  UITouch touch;
  Ref<TouchUIItem> parentUIItem;
  Vec3 colliderCenter{0}, colliderSize{0}, colliderDownSize{0};
  float stationarySec = 0;
};

// Base of the components that follow a touch item: the one that is set, else the one on their own object.
class UIItemControl : public Component {
 public:
  Ref<TouchUIItem> uiItem;

 protected:
  TouchUIItem* Item();
  // Stops listening to the item's down, up, click and release.
  void OnDisable() override;
};
