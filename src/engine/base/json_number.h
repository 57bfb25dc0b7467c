#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

// Numbers out of JSON that comes from outside, each read with its range. The library's own conversions are
// undefined for a number that the target cannot hold, such as 1e300 for an int, so nothing from a save or a
// file is converted without one of these. Like json_text.h it stands alone, for the level compiler.
namespace engine {

// The whole number that `value` holds within [lowest, highest]; nothing for another kind, a fraction or a
// number beyond the range. A whole number written with a point, such as 3.0, counts.
template <std::integral T, class Json>
  requires(sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>)
std::optional<T> WholeNumberIn(const Json& value, T lowest = std::numeric_limits<T>::lowest(),
                               T highest = std::numeric_limits<T>::max()) {
  std::optional<int64_t> whole;
  if (value.is_number_unsigned()) {
    const auto number = value.template get<uint64_t>();
    if (std::in_range<int64_t>(number)) whole = static_cast<int64_t>(number);
  } else if (value.is_number_integer()) {
    whole = value.template get<int64_t>();
  } else if (value.is_number_float()) {
    const double number = value.template get<double>();
    // 2^63 is the first double beyond int64_t; a NaN is no whole number.
    if (number == std::trunc(number) && std::abs(number) < 0x1p63) whole = static_cast<int64_t>(number);
  }
  if (!whole || std::cmp_less(*whole, lowest) || std::cmp_greater(*whole, highest)) return std::nullopt;
  return static_cast<T>(*whole);
}

// As WholeNumberIn, for a reader to which any fault of its text is one: a number out of range throws the
// library's out_of_range, as a member that is missing does.
template <std::integral T, class Json>
T WholeNumberAt(const Json& value, T lowest = std::numeric_limits<T>::lowest(),
                T highest = std::numeric_limits<T>::max()) {
  if (const std::optional<T> number = WholeNumberIn<T>(value, lowest, highest)) return *number;
  throw Json::out_of_range::create(406, "a number is out of its range", &value);
}

// Any number that `value` holds within [lowest, highest]; nothing for another kind or beyond the range.
template <class Json>
std::optional<double> NumberIn(const Json& value, double lowest, double highest) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.template get<double>();
  return number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

template <class Json>
double NumberAt(const Json& value, double lowest, double highest) {
  if (const std::optional<double> number = NumberIn(value, lowest, highest)) return *number;
  throw Json::out_of_range::create(406, "a number is out of its range", &value);
}

}  // namespace engine
