#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// Text and numbers, read and written without the C locale.
namespace engine::text {

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" has three, and the empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The whole text, surrounding white space aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// 12480 as "12,480".
std::string Thousands(int64_t number);

// Puts the arguments in the places "{0}", "{1}"... of a pattern that comes from a table. Anything else in
// the pattern stays as it is, so a faulty table cannot make it fail.
std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& arguments);
template <class... Args>
std::string Fill(std::string_view pattern, const Args&... args) {
  return FillPlaces(pattern, {fmt::format("{}", args)...});
}

// The text form of a value in reports: "True" and "False", floats with up to 7 significant digits.
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value; }
inline std::string ToText(bool value) { return value ? "True" : "False"; }
inline std::string ToText(char value) { return {value}; }
inline std::string ToText(std::integral auto value) { return std::to_string(value); }
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(const Vec2& value);
std::string ToText(const Vec3& value);
std::string ToText(const Color& value);

}  // namespace engine::text
