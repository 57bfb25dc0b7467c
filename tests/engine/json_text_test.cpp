#include "engine/base/json_text.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace {

std::string Nested(int depth, std::string_view inside = "0") {
  return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(JsonText, RefusesNestingBeyondTheLimitBeforeItIsBuilt) {
  const int limit = engine::kDeepestJsonNesting;
  const std::string refused[] = {
      Nested(limit + 1),
      R"({"currentPackageIndex":0,"x":)" + Nested(100'000) + R"(,"currentLevelIndex":5})",
      // Brackets that are cut off still count, so the text need not be whole.
      std::string(100'000, '{'),
  };
  for (const std::string& text : refused) {
    EXPECT_THROW(engine::ParseJson(text), nlohmann::json::parse_error) << text.substr(0, 40);
    EXPECT_THROW(engine::ParseJson<nlohmann::ordered_json>(text), nlohmann::json::parse_error);
    EXPECT_TRUE(engine::ParseJson<nlohmann::ordered_json>(text, false).is_discarded());
  }
  EXPECT_THAT([&] { engine::ParseJson(" " + Nested(limit + 1)); },
              testing::ThrowsMessage<nlohmann::json::parse_error>(testing::HasSubstr("byte 34")));
}

TEST(JsonText, ReadsWhatStaysWithinTheLimitAsJsonDoes) {
  const std::string limit = Nested(engine::kDeepestJsonNesting);
  for (const std::string& text : {limit, R"({"a":")" + Nested(100, "\\\"") + R"("})", std::string("7")}) {
    EXPECT_EQ(engine::ParseJson(text), nlohmann::json::parse(text)) << text.substr(0, 40);
  }
  EXPECT_THROW(engine::ParseJson("{"), nlohmann::json::parse_error);
  EXPECT_TRUE(engine::ParseJson("{", false).is_discarded());
}

}  // namespace
