#pragma once

#include "engine/prelude.h"

// A swipe pager for items that stand in the world: the finger drags their root along the line between two
// items, and it snaps so that one rests in place. It reads the pointer itself and needs a collider.
class ScrollView final : public Component {
 public:
  const ClassTable& Class() const override;

  int GetScrollIndex() const { return currentIndex; }
  // The index is clamped to the items.
  void SetScrollIndex(int index, float time);
  void ScrollEnd() { Announce(messageScrollEnd, onScrollEnd); }

  void OnMouseButtonDown();
  void OnMouseButtonPress();
  void OnMouseButtonUp();

  Ref<Camera> viewCamera;
  bool haveExpendSlot = false;
  // A child of this object, and its children.
  Ref<Object> itemRoot;
  std::vector<Ref<Object>> items;
  // How far the finger goes before the items follow.
  float margin = 0;
  float scrollSensitivity = 1;
  float bounceBackSpeed = 1;
  // The share of the way to a neighbour beyond which a release goes on to it.
  float bounceBackRate = 0.25f;
  Vec2 defaultDirection{1, 0};

  // Gets the messages, with this object.
  Ref<Object> targetObject;
  std::string messageScrollBegin, messageScroll, messageScrollEnd;
  Event<ScrollView&> onScrollBegin, onScroll, onScrollEnd;

 private:
  void Awake() override;
  void Start() override { SetScrollIndex(currentIndex, 0); }
  void Update() override;

  void Announce(const std::string& message, const Event<ScrollView&>& event);
  void BeginDrag();
  bool IsPointerOnView() const;
  Vec3 PointerPoint() const;
  Vec3 Dragged() const;
  int ClampToItems(int index) const;
  Vec3 PlaceOf(int index) const { return items.at(index)->GetTransform().LocalPosition(); }
  int NeighbourPulledIn(Vec3 dragged) const;

  bool marginLock = true;
  bool buttonDown = false;
  int currentIndex = 0, targetIndex = 0;
  Vec3 initPosition{0}, rootPosition{0}, downPosition{0}, currentPosition{0};
};
