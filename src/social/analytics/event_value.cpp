/*
 * Formats an event for the log, numbering values from 1: "a" and "b" become " v1:a v2:b".
 */
#include "social/analytics/event_value.h"

std::string DescribeEvent(std::string_view heading, std::string_view eventName, const EventValues& values) {
  std::string line = std::string(heading).append(eventName);
  if (eventName == kDeviceTokenEvent) return line;
  for (size_t i = 0; i < values.size(); ++i) line += text::Fill(" v{0}:{1}", i + 1, values[i].text);
  return line;
}
