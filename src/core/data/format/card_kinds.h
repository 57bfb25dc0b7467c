#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The kinds of card, and all that the game, the level check and the editor need to know of each. A level file
// holds a card's kind as its code. tools/level_generator reads the codes from card_kinds.json, which the
// build writes from this table.
namespace Data {

// What moveTurn counts on a card of a kind.
enum class Turns { NONE, BETWEEN_CHANGES, LAYERS };

struct CardKind {
  // The game knows them as Card::CARD_ABILITY. A new kind takes the next code, and a row in kCardKinds.
  enum Code : int { BASE, BARRIER, RANDOM, MOVE, LINK1, LINK2, MULTIBARRIER, CURTAIN, BOMB };

  Code code = BASE;
  // As the enumeration has it. The editor's palette names its buttons so.
  std::string_view name;
  // Whether a level file may hold the kind. Play makes the others.
  bool isStored = false;
  Turns turns = Turns::NONE;
  // The sprite that stands for the kind over a card; none on a plain card.
  std::string_view art;
  // The text that names the kind in the editor.
  std::string_view caption;
};

// In the order of their codes.
// clang-format off
inline constexpr auto kCardKinds = std::to_array<CardKind>({
  //  code                    name            stored  turns                     art             caption
    {CardKind::BASE,          "BASE",         true,   Turns::NONE,              "",             "editor_base"},
    {CardKind::BARRIER,       "BARRIER",      true,   Turns::NONE,              "card_barrier", "editor_barrier"},
    {CardKind::RANDOM,        "RANDOM",       true,   Turns::BETWEEN_CHANGES,   "card_random",  "editor_random"},
    {CardKind::MOVE,          "MOVE",         true,   Turns::BETWEEN_CHANGES,   "card_move",    "editor_move"},
    {CardKind::LINK1,         "LINK1",        true,   Turns::NONE,              "card_link1",   "editor_link1"},
    {CardKind::LINK2,         "LINK2",        true,   Turns::NONE,              "card_link2",   "editor_link2"},
    {CardKind::MULTIBARRIER,  "MULTIBARRIER", true,   Turns::LAYERS,            "card_moss_3",  "editor_multibarrier"},
    {CardKind::CURTAIN,       "CURTAIN",      true,   Turns::NONE,              "card_curtain", "editor_curtain"},
    {CardKind::BOMB,          "BOMB",         false,  Turns::NONE,              "card_bomb",    ""},
});
// clang-format on

static_assert(
    [] {
      for (int place = 0; place < std::ssize(kCardKinds); ++place) {
        if (kCardKinds[place].code != place) return false;
      }
      return true;
    }(),
    "each kind stands at the place of its code");

// Null for a code that no kind has.
constexpr const CardKind* FindKind(int code) {
  return code >= 0 && code < std::ssize(kCardKinds) ? &kCardKinds[code] : nullptr;
}

constexpr const CardKind& KindOf(CardKind::Code code) { return kCardKinds.at(code); }

constexpr bool IsStoredKind(int code) {
  const CardKind* kind = FindKind(code);
  return kind && kind->isStored;
}

// The kinds that a level file may hold, which the editor offers: in the order of their codes.
inline constexpr auto kStoredKinds = [] {
  std::array<CardKind, std::ranges::count(kCardKinds, true, &CardKind::isStored)> stored;
  std::ranges::copy_if(kCardKinds, stored.begin(), std::identity(), &CardKind::isStored);
  return stored;
}();

}  // namespace Data
