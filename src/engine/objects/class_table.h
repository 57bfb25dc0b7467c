#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace engine {

class Component;

// What the engine knows of a component class by name: its type name, its messages and its readable
// properties. Messages, button targets and the automation server all go through it. See Describe.
struct ClassTable {
  // What a message gave back: a routine's handle, the text of a printable result, or nothing.
  using Receiver = std::function<Value(Component&, const Value& argument)>;
  using Reader = std::function<std::string(const Component&)>;

  // With its namespace, as in "TNA::Sticky".
  std::string fullName;
  const ClassTable* base = nullptr;
  std::map<std::string, Receiver, std::less<>> messages;
  std::map<std::string, Reader, std::less<>> properties;

  std::string_view ShortName() const;
  // Whether this class or one of its bases has that short or full name.
  bool IsA(std::string_view name) const;
  // These two look in the bases as well.
  const Receiver* FindMessage(std::string_view name) const;
  const Reader* FindProperty(std::string_view name) const;
};

}  // namespace engine
