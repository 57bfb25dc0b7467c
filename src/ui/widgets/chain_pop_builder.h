#pragma once

#include "engine/prelude.h"

// Pops the touch items below its object in, row by row, whenever the object is enabled.
class ChainPopBuilder final : public Component {
 public:
  enum class Y_DIRECTION { UP, DOWN };

  const ClassTable& Class() const override;

  // Collects the items and puts them in order.
  void Init();
  void GetUIItem(Object& node);
  void RemoveItemsByIgnoreList();
  void ArrangeItems(bool isAscending);
  bool IsAscending() const { return direction != Y_DIRECTION::DOWN; }
  bool IsSamePositionWithPrevItem(const Object& node) const;

  Routine AnimateChainPop();
  static Tween MakeTweener(Object& node);
  static void AnimateLikePudding(Object& node);

  Y_DIRECTION direction = Y_DIRECTION::DOWN;
  float delaySecOnStart = 0;
  float popIntervalSec = 0.03f;
  // Leaves out every item that has the name of one of these.
  std::vector<Ref<Object>> ignoreList;

 private:
  void Awake() override { Init(); }
  void OnEnable() override { StartRoutine(AnimateChainPop()); }

  std::vector<Ref<Object>> items;
};
