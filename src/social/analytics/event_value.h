#pragma once

#include "engine/prelude.h"

// One parameter of an analytics event, in the text form in which it travels.
struct EventValue {
  EventValue(std::nullptr_t) {}
  template <class T>
    requires(!std::same_as<T, EventValue>)
  EventValue(const T& value) {
    using engine::text::ToText;
    text = ToText(value);
  }

  std::string text;
};

using EventValues = std::vector<EventValue>;

// The line that the log gets for an event: the heading, the name, then " v1:..." for each value. The values
// of an event that carries the push token are left out.
std::string DescribeEvent(std::string_view heading, std::string_view eventName, const EventValues& values);

inline constexpr const char* kDeviceTokenEvent = "devicetoken";
