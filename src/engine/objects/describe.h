#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/text.h"
#include "engine/objects/class_table.h"
#include "engine/objects/component.h"

namespace engine {
namespace describe_detail {

// A type chooses its own text through a ToText beside it; an enumeration without one reads as its number.
template <class T>
auto Print(const T& value) {
  using text::ToText;
  if constexpr (std::is_enum_v<T> && !requires { ToText(value); }) {
    return std::to_string(static_cast<long long>(value));
  } else if constexpr (requires { ToText(value); }) {
    return std::string(ToText(value));
  } else {
    return nullptr;
  }
}

template <class Call>
Value Answer(Component& receiver, Call call) {
  using Result = decltype(call());
  if constexpr (std::is_void_v<Result>) {
    call();
    return {};
  } else if constexpr (std::is_same_v<Result, Routine>) {
    return receiver.StartRoutine(call());
  } else {
    return Print(call());
  }
}

template <class Base, class Result, class Parameter>
std::remove_cvref<Parameter> ParameterOf(Result (Base::*)(Parameter));

}  // namespace describe_detail

// Writes the table of a component class:
//
//   const ClassTable& Card::Class() const {
//     static const ClassTable table = Describe<Card>("Card", TNRecycler::Class())
//                                         .Message("OnClickClose", &Card::OnClickClose)
//                                         .Property("CardNumber", &Card::CardNumber);
//     return table;
//   }
template <class T>
class Describe {
 public:
  Describe(std::string fullName, const ClassTable& base) : table{std::move(fullName), &base} {}

  // The method takes nothing, the Value itself, or the one type that the Value must hold. One that returns
  // a Routine is started on the component.
  template <class Method>
  Describe& Message(const char* name, Method method) {
    table.messages[name] = [name, method](Component& component, const Value& argument) -> Value {
      T& self = static_cast<T&>(component);
      if constexpr (std::is_invocable_v<Method, T&>) {
        return describe_detail::Answer(self, [&] { return std::invoke(method, self); });
      } else if constexpr (std::is_invocable_v<Method, T&, const Value&>) {
        return describe_detail::Answer(self, [&] { return std::invoke(method, self, argument); });
      } else {
        auto* value = argument.Expect<typename decltype(describe_detail::ParameterOf(method))::type>(name);
        return value ? describe_detail::Answer(self, [&] { return (self.*method)(*value); }) : Value();
      }
    };
    return *this;
  }

  // A field, a const method or a function of the component.
  template <class Getter>
  Describe& Property(const char* name, Getter getter) {
    table.properties[name] = [getter](const Component& component) {
      auto printed = describe_detail::Print(std::invoke(getter, static_cast<const T&>(component)));
      static_assert(std::is_same_v<decltype(printed), std::string>, "a property needs a ToText");
      return printed;
    };
    return *this;
  }

  operator ClassTable() { return std::move(table); }

 private:
  ClassTable table;
};

}  // namespace engine
