/*
 * Converts records to JSON and back by way of one member list for each record type. Members calls
 * a visitor with the name and the field of each entry: Writer answers by adding to an object,
 * Reader by filling the field. Both recurse through arrays and nested records, calling Members
 * again for each record they meet. The public functions choose the record type and the layout, and
 * Read turns the JSON library's exceptions into FormatError.
 */
#include "core/data/format/authoring_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"

namespace Data {
namespace {

using Json = engine::OrderedJson;

// Ignores const, so one Members serves Writer's const records and Reader's mutable ones. It also
// keeps the overloads apart, since a bare `auto&` would match every record.
template <class Record, class Expected>
concept Is = std::same_as<std::remove_const_t<Record>, Expected>;

// Each record's members, in the order in which they are written. One list serves reading and writing.

void Members(Is<CardData> auto& card, auto&& visit) {
  visit("x", card.x);
  visit("y", card.y);
  visit("z", card.z);
  visit("cardNumber", card.cardNumber);
  visit("cardAbility", card.cardAbility);
  visit("moveTurn", card.moveTurn);
  visit("randomChancePercent", card.randomChancePercent);
  visit("matrix4x4", card.matrix4x4);
  visit("bottomCards", card.bottomCards);
}

// Kept apart from Members so that WriteLevelFile can leave out the key and the two indices.
// ReadLevel visits the full list and reads both forms, because a missing member is no error.
void AuthoredMembers(auto& level, auto&& visit) {
  visit("width", level.width);
  visit("height", level.height);
  visit("carddeckcount", level.carddeckcount);
  visit("carddeckChancePercent", level.carddeckChancePercent);
  visit("boardChancePercent", level.boardChancePercent);
  visit("jokercardChancePercent", level.jokercardChancePercent);
  visit("levelCost", level.levelCost);
  visit("levelTime", level.levelTime);
  visit("star1Score", level.star1Score);
  visit("star2Score", level.star2Score);
  visit("star3Score", level.star3Score);
  visit("author", level.author);
  visit("cards", level.cards);
}

void Members(Is<Level> auto& level, auto&& visit) {
  visit("key", level.key);
  visit("packIndex", level.packIndex);
  visit("levelIndex", level.levelIndex);
  AuthoredMembers(level, visit);
}

void Members(Is<Pack> auto& pack, auto&& visit) {
  visit("key", pack.key);
  visit("name", pack.name);
  visit("index", pack.index);
  visit("desc", pack.desc);
  visit("reward", pack.reward);
  visit("levels", pack.levels);
}

void Members(Is<GameData> auto& data, auto&& visit) { visit("key", data.key); }

void Members(Is<Root> auto& root, auto&& visit) {
  visit("gameData", root.gameData);
  visit("packs", root.packs);
}

// Takes a mutable record, unlike the lists above: this one and LevelInfo are filled by Reader and
// never written.
void Members(PackInfo& info, auto&& visit) {
  visit("names", info.names);
  visit("desc", info.desc);
  visit("levelcount", info.levelcount);
  visit("reward", info.reward);
  visit("cost", info.cost);
}

void Members(LevelInfo& info, auto&& visit) {
  visit("levelId", info.levelId);
  visit("levelTime", info.levelTime);
  visit("carddeckCount", info.carddeckCount);
  visit("carddeckchancepercent", info.carddeckchancepercent);
  visit("boardChancePercent", info.boardChancePercent);
}

// Adds the members that it visits to a JSON object.
struct Writer {
  Json object = Json::object();

  void operator()(const char* name, const auto& value) { object[name] = ToJson(value); }

  static Json ToJson(int number) { return number; }
  // An absent text becomes null and a present but empty one "", which keeps the two apart in the
  // file.
  static Json ToJson(const Text& text) { return text.IsPresent() ? Json(text.String()) : Json(); }

  template <class Element>
  static Json ToJson(const std::vector<Element>& elements) {
    Json array = Json::array();
    for (const Element& element : elements) array.push_back(ToJson(element));
    return array;
  }

  template <class Record>
  static Json ToJson(const Record& record) {
    Writer writer;
    Members(record, writer);
    // A card leaves these two out when they are empty, whether absent or present, instead of
    // writing null or "".
    if constexpr (Is<Record, CardData>) {
      if (record.matrix4x4.empty()) writer.object.erase("matrix4x4");
      if (record.bottomCards.empty()) writer.object.erase("bottomCards");
    }
    // A member is not moved implicitly on return, so without std::move the whole JSON tree would
    // be copied at each level.
    return std::move(writer.object);
  }
};

// Fills the members that it visits from a JSON object.
struct Reader {
  const Json& object;

  void operator()(const char* name, auto& value) const {
    // A null counts as a missing member, so the field keeps its value. This matches the null that
    // Writer puts for an absent text. A null inside an array does not pass here and is refused by
    // FromJson.
    const auto member = object.find(name);
    if (member != object.end() && !member->is_null()) FromJson(*member, name, value);
  }

  static void Expect(bool holds, const char* name, const char* kind) {
    if (!holds) throw FormatError(fmt::format("{}: expected {}", name, kind));
  }

  static void FromJson(const Json& json, const char* name, int& number) {
    // The range is checked as a double, which holds every int exactly, because get<int> would
    // silently wrap: 2147483648 is refused. So is 5.0, being stored as a floating-point number.
    Expect(json.is_number_integer() && json.get<double>() >= std::numeric_limits<int>::min() &&
               json.get<double>() <= std::numeric_limits<int>::max(),
           name, "a whole number of 32 bits");
    number = json.get<int>();
  }

  template <class Element>
  static void FromJson(const Json& json, const char* name, std::vector<Element>& elements) {
    Expect(json.is_array(), name, "an array");
    // Each element is appended with its defaults and then filled in place. It carries the array's
    // name, so a wrong number in `cost` is reported as "cost".
    for (const Json& element : json) FromJson(element, name, elements.emplace_back());
  }

  // Takes what the overloads for int and vector leave: texts, and records, whose members are
  // visited with a new Reader on the nested object.
  template <class Value>
  static void FromJson(const Json& json, const char* name, Value& value) {
    if constexpr (std::derived_from<Value, std::string>) {
      Expect(json.is_string(), name, "a text");
      value = json.get<std::string>();
    } else {
      Expect(json.is_object(), name, "an object");
      Members(value, Reader{json});
    }
  }
};

// `name` appears only in complaints about the outermost value: "[]" read as a level gives "level:
// expected an object". FormatErrors from Reader pass through the catch unchanged.
template <class Value>
Value Read(std::string_view text, const char* name) {
  try {
    Value value;
    Reader::FromJson(engine::ParseJson<Json>(text), name, value);
    return value;
  } catch (const Json::exception& error) {
    throw FormatError(error.what());
  }
}

// Negative `tabs` gives one line without spacing. Bytes that are not valid UTF-8 are replaced,
// where the default handler would throw.
std::string Dump(const Json& json, int tabs = -1) {
  return json.dump(tabs, '\t', false, Json::error_handler_t::replace);
}

}  // namespace

std::string WriteLevelFile(const Level& level) {
  Writer writer;
  AuthoredMembers(level, writer);
  return Dump(writer.object);
}

std::string WriteLevelRecord(const Level& level) { return Dump(Writer::ToJson(level)); }

Level ReadLevel(std::string_view text) { return Read<Level>(text, "level"); }

PackInfo ReadPackInfo(std::string_view text) {
  PackInfo info = Read<PackInfo>(text, "package description");
  // Visits the same list a second time, now to compare lengths, because BuildPacks indexes every
  // array by the place of a name. Longer arrays pass.
  Members(info, [&](const char* name, const auto& array) {
    Reader::Expect(array.size() >= info.names.size(), name, "an entry for each name");
  });
  // A negative count would move BuildPacks back to files that an earlier package has taken.
  Reader::Expect(std::ranges::all_of(info.levelcount, [](int count) { return count >= 0; }), "levelcount",
                 "no negative count");
  return info;
}

std::vector<LevelInfo> ReadLevelInfos(std::string_view text) {
  return Read<std::vector<LevelInfo>>(text, "changes");
}

std::string WritePacks(const std::vector<Pack>& packs) {
  // Just the packages' own keys are dropped below; the levels inside keep theirs.
  Json array = Writer::ToJson(packs);
  for (Json& pack : array) pack.erase("key");  // Keys are given out when the database is compiled.
  return Dump(array);
}

std::vector<Pack> ReadPacks(std::string_view text) { return Read<std::vector<Pack>>(text, "packages"); }

std::string WriteRoot(const Root& root) { return Dump(Writer::ToJson(root), 1); }

Root ReadRoot(std::string_view text) { return Read<Root>(text, "database"); }

}  // namespace Data
