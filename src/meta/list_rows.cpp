/*
 * Prepares pooled rows for a list and scrolls by distance.
 */
#include "meta/list_rows.h"

#include "ui/input/touch_ui_item.h"

Object& TakeRow(std::string_view poolItem, UIScrollableArea& list) {
  Object& row = *Ref<Object>(TNPool::GetItem(poolItem, list.contentContainer.Get()));
  row.GetTransform().SetLocalScale(1);
  row.GetTransform().SetLocalEulerAngles(Vec3(0));
  // The row has just moved under a new parent.
  for (TouchUIItem* button : row.GetAllInChildren<TouchUIItem>(Inactive::INCLUDE)) button->UpdateParent();
  return row;
}

void ScrollListTo(UIScrollableArea& list, float distance) {
  // Content of 30 in a window of 10 leaves a range of 20, so a distance of 5 scrolls to 0.25.
  const float range = list.ContentLength() - list.VisibleAreaLength();
  list.StopMotion();
  list.SetScrollPercentWithoutEvent(range > 0 ? distance / range : 0);
}
