#pragma once

#include <stdexcept>

#include "engine/prelude.h"

// Reaches a component's members by name, through its class table. A member that is missing, or of another
// type, throws std::invalid_argument.
namespace Tarnwick::ObjectExt {

inline bool HasProperty(const Component& src, std::string_view propName) {
  return src.Class().FindProperty(propName) != nullptr;
}

// T is a text, a bool, an int or a float.
template <class T>
T GetPropValue(const Component& src, std::string_view propName) {
  const auto* read = src.Class().FindProperty(propName);
  if (!read) throw std::invalid_argument(fmt::format("There is no property '{}'", propName));
  const std::string shown = (*read)(src);
  if constexpr (std::is_same_v<T, std::string>) {
    return shown;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (shown == text::ToText(true) || shown == text::ToText(false)) return shown == text::ToText(true);
  } else if constexpr (std::is_same_v<T, int>) {
    if (const auto number = text::ParseInt(shown)) return *number;
  } else {
    if (const auto number = text::ParseFloat(shown)) return *number;
  }
  throw std::invalid_argument(fmt::format("The property '{}' is of another type", propName));
}

// A class lets a member be written by having the message "Set" + its name.
template <class T>
void SetPropValue(Component& src, std::string_view propName, const T& val) {
  if (!src.Call(fmt::format("Set{}", propName), val)) {
    throw std::invalid_argument(fmt::format("The property '{}' cannot be set", propName));
  }
}

// A class table makes no difference between fields and properties.
template <class T>
void SetFieldValue(Component& src, std::string_view propName, const T& val) {
  SetPropValue(src, propName, val);
}

}  // namespace Tarnwick::ObjectExt

namespace Tarnwick::AotSafe {

// Calls the action with each element as a T. A null collection has none; what is no collection does not
// compile.
template <class T, class Collection, class Function>
void ForEach(const Collection* enumerable, Function action) {
  if (!enumerable) return;
  for (const auto& element : *enumerable) action(static_cast<T>(element));
}

}  // namespace Tarnwick::AotSafe
