#pragma once

#include <deque>
#include <optional>

// A list that keeps only its newest items.
template <class T>
class CircularQuene {
 public:
  explicit CircularQuene(int maxCount) : MaxCount(maxCount) {}

  void Add(T item) {
    items.push_back(std::move(item));
    if (Count() > MaxCount) items.pop_front();
  }

  // Takes out the newest item.
  std::optional<T> Pop() {
    if (items.empty()) return std::nullopt;
    T newest = std::move(items.back());
    items.pop_back();
    return newest;
  }

  int Count() const { return static_cast<int>(items.size()); }
  void Clear() { items.clear(); }

  int MaxCount;

 private:
  std::deque<T> items;
};
