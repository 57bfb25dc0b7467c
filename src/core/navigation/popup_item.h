#pragma once

#include <list>

#include "core/navigation/scene.h"

// One entry of the popup stack, with the follow-ups that take its place when it closes.
struct Scene::PopupItem {
  // Everything but the queue.
  void CopyTo(PopupItem& item) const {
    item.popup = popup;
    item.param = param;
    item.callback = callback;
    item.hasShown = hasShown;
  }

  void Append(PopupItem item) { queue.push_back(std::move(item)); }
  bool HasNext() const { return !queue.empty(); }

  // Becomes its first follow-up, and keeps the others.
  void Next() {
    if (!HasNext()) return;
    queue.front().CopyTo(*this);
    queue.pop_front();
  }

  Ref<Object> popup;
  Value param;
  OnClose callback;
  // Its opening has started.
  bool hasShown = false;
  std::list<PopupItem> queue;
};
