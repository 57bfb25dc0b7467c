#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/ref.h"

namespace engine {

// The argument of a message or the parameter of a screen: nothing, a copy of any value, or a weak
// reference to an object or a component. Reading it as the wrong type gives null, never a bad cast.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(const char* text) : held(std::string(text)) {}
  Value(std::string_view text) : held(std::string(text)) {}
  template <std::derived_from<Tracked> T>
  Value(T& target) : held(Ref<Tracked>(target)) {}
  template <class T>
  Value(const Ref<T>& target) : held(Ref<Tracked>(target.Get())) {}
  template <class T>
    requires(!std::derived_from<T, Tracked> && !std::is_pointer_v<T> && !std::is_array_v<T>)
  Value(const T& value) : held(value) {}

  bool IsEmpty() const { return !held.has_value(); }

  // The value if it is a T, else null.
  template <class T>
  auto* As() const {
    if constexpr (std::derived_from<T, Tracked>) {
      const auto* target = std::any_cast<Ref<Tracked>>(&held);
      return target ? dynamic_cast<T*>(target->Get()) : nullptr;
    } else {
      return std::any_cast<T>(&held);
    }
  }

  template <class T>
  T Or(T fallback) const {
    const T* value = As<T>();
    return value ? *value : fallback;
  }

  // Like As, but anything other than a T is logged as an error that names the receiver.
  template <class T>
  auto* Expect(std::string_view receiver) const {
    auto* value = As<T>();
    if (!value) ReportWrongType(receiver, typeid(T));
    return value;
  }

 private:
  static void ReportWrongType(std::string_view receiver, const std::type_info& wanted);

  std::any held;
};

}  // namespace engine
