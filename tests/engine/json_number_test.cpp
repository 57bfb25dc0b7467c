/*
 * Checks that a JSON value is taken as a number only if it is one and lies within the asked range;
 * anything else gives nothing, not a clamped or rounded value.
 */
#include "engine/base/json_number.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"

namespace {

TEST(JsonNumber, AWholeNumberReadsOnlyWithinItsRange) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"7", 7},
      {"7.0", 7},
      {"-0.0", 0},
      {"2147483647", INT_MAX},
      {"2147483648", std::nullopt},
      {"-1", std::nullopt},
      {"1e300", std::nullopt},
      {"-1e300", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"9223372036854775807", std::nullopt},
      {"7.5", std::nullopt},
      {"\"7\"", std::nullopt},
      {"true", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    // With 0 as the lowest and no highest given, the type sets the upper end: 2147483647 reads,
    // 2147483648 does not. The form does not matter, so 7.0 reads as 7, but 7.5 is not whole.
    EXPECT_EQ(engine::WholeNumberIn<int>(engine::ParseJson(text), 0), expected) << text;
    EXPECT_EQ(engine::WholeNumberIn<int>(engine::ParseJson<engine::OrderedJson>(text), 0), expected) << text;
  }
  EXPECT_EQ(engine::WholeNumberIn<int64_t>(engine::ParseJson("-9223372036854775808")), INT64_MIN);
  EXPECT_EQ(engine::WholeNumberIn<int64_t>(engine::ParseJson("1e19")), std::nullopt);
  // The lower bound itself belongs to the range, as the upper one does for the 100 below.
  EXPECT_EQ(engine::WholeNumberIn<int>(engine::ParseJson("-5"), -5, -1), -5);
}

TEST(JsonNumber, AnyNumberReadsWithinItsRange) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"2.5", 2.5}, {"100", 100}, {"-0.5", std::nullopt}, {"1e300", std::nullopt}, {"\"1\"", std::nullopt}};
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(engine::NumberIn(engine::ParseJson(text), 0, 100), expected) << text;
}

}  // namespace
