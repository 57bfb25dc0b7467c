#pragma once

#include "core/pool/tn_pool.h"
#include "ui/scroll/ui_scrollable_area.h"

// The lists of the map and of the quests are columns of pooled rows.

// Takes a row of the pool into the list, upright and at its own size.
Object& TakeRow(std::string_view poolItem, UIScrollableArea& list);

template <class Row>
Row& TakeRow(UIScrollableArea& list) {
  return *Ref<Row>(TakeRow(Row::kPoolItem, list).template Get<Row>());
}

// Gives back the rows beyond the first `keep`.
template <class Row>
void GiveBackRows(std::vector<Ref<Row>>& rows, size_t keep = 0) {
  for (; rows.size() > keep; rows.pop_back()) {
    if (rows.back()) TNPool::Abandon(rows.back()->GetObject());
  }
}

// Scrolls that far from the top, or as far as the list goes. One that fits its window stays at the top.
void ScrollListTo(UIScrollableArea& list, float distance);
