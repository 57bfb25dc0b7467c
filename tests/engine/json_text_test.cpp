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
    EXPECT_THROW(engine::ParseJson<engine::OrderedJson>(text), nlohmann::json::parse_error);
    EXPECT_TRUE(engine::ParseJson<engine::OrderedJson>(text, false).is_discarded());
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

// The ordered object reads, looks up, changes and writes as the library's own ordered object does.
TEST(JsonText, AnOrderedObjectKeepsItsMembersInOrderAsTheLibrarysOwnDoes) {
  const std::string texts[] = {R"({"b":1,"a":[{"z":0,"y":1}],"c":{}})", R"({"a":1,"b":2,"a":3})", "[]", "{}"};
  for (const std::string& text : texts) {
    engine::OrderedJson ours = engine::ParseJson<engine::OrderedJson>(text);
    nlohmann::ordered_json theirs = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(ours.dump(), theirs.dump());
    if (!ours.is_object()) continue;
    EXPECT_EQ(ours.contains("a"), theirs.contains("a"));
    ours.erase("b"), theirs.erase("b");
    ours["d"] = theirs["d"] = 4;
    ours.erase(ours.begin()), theirs.erase(theirs.begin());
    ours.update({{"c", 5}, {"e", 6}}), theirs.update({{"c", 5}, {"e", 6}});
    const engine::OrderedJson copy = ours;
    EXPECT_EQ(copy, ours);
    EXPECT_EQ(copy.dump(), theirs.dump());
    for (const auto& [key, value] : theirs.items()) EXPECT_EQ(copy.at(key).dump(), value.dump()) << key;
    EXPECT_FALSE(copy.contains("b"));
  }
}

// The operations of a list by which a member would go where the index does not look, or leave a key in the
// index whose member is gone.
template <class M, class Member = typename M::value_type>
std::vector<std::string> WaysPastTheIndex() {
  std::vector<std::string> ways;
  const auto offers = [&](bool isOffered, const char* way) {
    if (isOffered) ways.emplace_back(way);
  };
  offers(requires(M m, Member member) { m.push_back(member); }, "push_back");
  offers(requires(M m) { m.emplace_back("a", 1); }, "emplace_back");
  offers(requires(M m) { m.resize(3); }, "resize");
  offers(requires(M m) { m.pop_back(); }, "pop_back");
  offers(requires(M m, Member member) { m.insert(m.begin(), member); }, "insert at a place");
  offers(requires(M m) { m.assign(size_t{2}, Member("a", 1)); }, "assign");
  offers(requires(M m) { m.swap(std::declval<std::vector<Member>&>()); }, "swap with a list");
  offers(requires(M m) { static_cast<std::vector<Member>&>(m); }, "the list itself");
  return ways;
}

TEST(JsonText, AnOrderedObjectOffersNoChangeThatPassesItsIndex) {
  EXPECT_THAT((WaysPastTheIndex<engine::IndexedMap<std::string, int>>()), testing::IsEmpty());
}

// A key that counts how often it is compared.
struct CountedKey {
  std::string text;
  static inline int64_t comparisons = 0;
  friend bool operator<(const CountedKey& a, const CountedKey& b) { return ++comparisons, a.text < b.text; }
};

// A search along the members would compare each key with half of the others on average, 50,000 times per
// key; a look-up in a sorted index takes a few dozen.
TEST(JsonText, AnOrderedObjectFindsAKeyWithoutSearchingItsMembers) {
  const int count = 100'000;
  engine::IndexedMap<CountedKey, int> members;
  for (int i = 0; i < count; ++i) members.emplace(CountedKey{std::to_string(i)}, int{i});
  for (int i = 0; i < count; ++i) EXPECT_EQ(members.at(CountedKey{std::to_string(i)}), i);
  EXPECT_LT(CountedKey::comparisons, int64_t{200} * count);
  EXPECT_EQ(members.size(), size_t{count});
}

}  // namespace
