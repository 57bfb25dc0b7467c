#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Data {

inline constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

// The finite decimal number that `text` holds, white space aside. The system's locale plays no part.
inline std::optional<float> ParseNumber(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return std::nullopt;
  const char* last = text.data() + text.find_last_not_of(kWhiteSpace) + 1;
  float number = 0;
  const auto [end, error] = std::from_chars(text.data() + first, last, number);
  if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace Data
