#pragma once

#include "engine/prelude.h"

namespace Tarnwick::MultiPlayer {

// What a READY packet carries.
struct ReadyPacket {
  Value userData;
  Value message;
};

// The types that the two sides of a match may exchange: nothing, int, std::string, ReadyPacket and whatever
// the game registers. On the wire a payload is its type's name and its content, each behind a 32-bit
// little-endian length. Decoding makes registered types only.
class Payloads {
 public:
  template <class T>
  static void Register(std::string name, std::function<std::string(const T&)> write,
                       std::function<std::optional<T>(std::string_view)> read) {
    Add({std::move(name), [](const Value& value) { return value.As<T>() != nullptr; },
         [write](const Value& value) { return write(*value.As<T>()); },
         [read](std::string_view content) -> std::optional<Value> {
           const std::optional<T> value = read(content);
           return value ? std::optional(Value(*value)) : std::nullopt;
         }});
  }

  // Both give nothing for a type that is not registered.
  static std::optional<std::string> Encode(const Value& payload);
  static std::optional<Value> Decode(std::string_view bytes);
  static std::string TypeNameOf(const Value& payload);

  struct Type {
    std::string name;
    std::function<bool(const Value&)> holds;
    std::function<std::string(const Value&)> write;
    std::function<std::optional<Value>(std::string_view)> read;
  };

 private:
  static void Add(Type type);
};

}  // namespace Tarnwick::MultiPlayer
