#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Base of everything that a Ref can point to, and that can own listeners and tweens.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

 protected:
  // Empties every Ref ahead of destruction, so that none sees a half-destroyed target.
  void Expire() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// A weak reference that reads as empty once its target is gone. Following an empty one throws; the frame
// loop reports that as an error and goes on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
  Ref(Pointer pointer) : target(pointer) {
    if (pointer) alive = static_cast<const Tracked*>(pointer)->alive;
  }
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef();
    return *target;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
