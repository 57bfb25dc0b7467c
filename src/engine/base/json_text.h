#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/base/indexed_map.h"

// The one way in for JSON that comes from outside: a save, a file, a reply, a request. The level compiler
// includes this too, without the engine, so it stands alone.
namespace engine {

// A JSON value whose objects keep their members in order, as the library's own ordered type does, but whose
// look-ups do not search, so that a text of a hundred thousand members reads in a moment. Use it wherever
// the order of members matters.
using OrderedJson = nlohmann::basic_json<IndexedMap>;

// Reading, writing, copying and destroying a JSON value recurse once for each level of nesting, so text from
// outside must not choose how deep that goes. Nothing that the game reads or writes comes near it.
constexpr int kDeepestJsonNesting = 32;

// Where `text` opens a level of nesting beyond kDeepestJsonNesting, or npos. Only brackets outside strings
// count, as in any text that parses.
constexpr size_t FindTooDeepNesting(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isInString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        isInString = false;
      }
    } else if (c == '"') {
      isInString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestJsonNesting) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// `Json::parse` (of nlohmann::json or OrderedJson) that refuses nesting beyond kDeepestJsonNesting
// as a parse error, before anything is built. Without exceptions, any text that does not parse gives a
// discarded value.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, bool allowExceptions = true) {
  if (const size_t place = FindTooDeepNesting(text); place != text.npos) {
    if (!allowExceptions) return Json(Json::value_t::discarded);
    throw Json::parse_error::create(101, place + 1, "the text is nested too deeply", nullptr);
  }
  return Json::parse(text, nullptr, allowExceptions);
}

}  // namespace engine
