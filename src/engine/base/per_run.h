#pragma once

#include <utility>

#include "engine/base/callback.h"

namespace engine {

// Registers what to do when the engine shuts down. The newest action runs first.
void AtEndOfRun(Action action);
void EndRun();

// A static that lives for one run of the engine: made on first use and dropped at shutdown, so that a
// test can restart the game inside one process. Every mutable static of the game is one of these (an
// Event needs none, since its listeners end with their owners). Main thread only.
template <class T>
class PerRun {
 public:
  constexpr PerRun() = default;
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& operator*() {
    if (!value) {
      value = new T();
      AtEndOfRun([this] {
        // The value stays reachable while it is destroyed: its members may still look at it.
        delete value;
        value = nullptr;
      });
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  T* value = nullptr;
};

}  // namespace engine
