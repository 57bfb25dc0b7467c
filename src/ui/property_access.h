#pragma once

#include "platform/ext/object_ext.h"

// ObjectExt for callers that do not know whether a component has the member: one that is missing reads as
// the type's default and ignores a write.
struct PropertyAccess {
  template <class T>
  static T GetPropValue(const Component& target, std::string_view name) {
    namespace ObjectExt = Tarnwick::ObjectExt;
    return ObjectExt::HasProperty(target, name) ? ObjectExt::GetPropValue<T>(target, name) : T{};
  }

  // "dimensions" is written through the message "SetDimensions".
  static void SetPropValue(Component& target, std::string_view name, const Value& value) {
    if (!name.empty()) target.Call("Set" + text::ToUpper(name.substr(0, 1)).append(name.substr(1)), value);
  }
};
