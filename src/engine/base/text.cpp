/*
 * Cuts, joins and fills strings, and turns numbers into text and back, with no shared state. The
 * parsers share one template, which reports any fault as an empty optional instead of throwing.
 * Trim returns a view into its argument, so the result lasts only as long as that text does.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::text {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and therefore fails,
  // instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Leftover characters as in "12a", a number too large for the type, and the "inf" and "nan" that
  // from_chars accepts for floats all give nothing.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // Bytes outside the 26 letters pass unchanged, so UTF-8 sequences survive.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  // For blank text, substr below would start at npos and throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) result.append(i ? separator : "").append(pieces[i]);
  return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Each search starts behind the last match, so
  // inserted text is not searched again and replacing "a" with "aa" ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string Thousands(int64_t number) {
  std::string digits = std::to_string(number);
  const int first = number < 0 ? 1 : 0;
  // Works from the right, so earlier insertions do not shift later places: 1234567 gets commas at
  // 4 and then at 1. Stopping at `first` keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string result;
  while (!pattern.empty()) {
    // A character below '0' wraps round to a huge size_t, so one comparison rejects it along with
    // digits that have no argument. Only one digit is read, hence the limit of 10.
    const bool isPlace = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' &&
                         static_cast<size_t>(pattern[1] - '0') < std::min<size_t>(arguments.size(), 10);
    // An argument goes straight to the result, so a "{1}" inside it is not filled.
    result += isPlace ? std::string_view(arguments[pattern[1] - '0']) : pattern.substr(0, 1);
    pattern.remove_prefix(isPlace ? 3 : 1);
  }
  return result;
}

std::string ToText(float value) { return fmt::format("{:.7G}", value); }
std::string ToText(double value) { return fmt::format("{:.15G}", value); }
std::string ToText(const Vec2& value) { return fmt::format("({:.1f}, {:.1f})", value.x, value.y); }
std::string ToText(const Vec3& value) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z);
}
std::string ToText(const Color& value) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
}

}  // namespace engine::text
