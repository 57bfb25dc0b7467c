#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// A list of listeners, each of which ends with its owner. Listeners may come and go while the event is
// raised: one that was removed is not called any more, one that was added hears the next raise.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(const Tracked& owner, Listener listener) {
    std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    entries.push_back(std::make_shared<Entry>(Entry{&owner, std::move(listener)}));
  }

  template <class Owner, class Base, class Result, class... Parameters>
  void Add(Owner& owner, Result (Base::*method)(Parameters...)) {
    Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Removes every listener of that owner.
  void Remove(const Tracked& owner) {
    for (const auto& entry : entries) {
      if (entry->owner == &owner) entry->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& entry : entries) entry->owner = nullptr;
  }

  bool HasListeners() const {
    for (const auto& entry : entries) {
      if (entry->owner) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto present = entries;
    for (const auto& entry : present) {
      if (entry->owner) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    Ref<const Tracked> owner;
    Listener listener;
  };

  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace engine
