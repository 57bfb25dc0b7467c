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

// How a kind of card leaves the tableau on a tap.
enum class TakeWay {
  OntoOpenCard,
  // With a partner of the other kind of the pair; the open card stays.
  InPair,
  // Never taken: a tap sets it off, unless ink holds it.
  Blast,
};

struct CardKind {
  // The game knows them as Card::CARD_ABILITY. A new kind takes the next code, and a row in kCardKinds.
  enum Code : int { BASE, BARRIER, RANDOM, MOVE, LINK1, LINK2, MULTIBARRIER, CURTAIN, BOMB };

  Code code = BASE;
  // As the enumeration has it. The editor's palette names its buttons so.
  std::string_view name;
  // Whether a level file may hold the kind. Play makes the others.
  bool isStored = false;
  Turns turns = Turns::NONE;
  TakeWay way = TakeWay::OntoOpenCard;
  // The suits of the open cards that it goes onto, as 'c', 'd', 'h' and 's'; any suit when it names none. A
  // joker takes every card whatever this says.
  std::string_view ontoSuits;
  // The sprite that stands for the kind over a card; none on a plain card.
  std::string_view art;
  // One that the card shows beside it, such as the net over a fish.
  std::string_view beside;
  // The text that names the kind in the editor.
  std::string_view caption;
  // Its entry on the help page of special cards, whose heading and text are "help_<help>_t" and
  // "help_<help>_c"; none keeps it off the page.
  std::string_view help;
};

// In the order of their codes.
inline constexpr auto kCardKinds = [] {
  using enum CardKind::Code;
  using enum Turns;
  using enum TakeWay;
  // clang-format off
  return std::to_array<CardKind>({
  //  code          name            stored  turns             taken         onto  art             beside       caption                help
    {BASE,          "BASE",         true,   NONE,             OntoOpenCard, "",   "",             "",          "editor_base",         ""},
    {BARRIER,       "BARRIER",      true,   NONE,             OntoOpenCard, "",   "card_barrier", "",          "editor_barrier",      "seaweed"},
    {RANDOM,        "RANDOM",       true,   BETWEEN_CHANGES,  OntoOpenCard, "",   "card_random",  "",          "editor_random",       "rainbow"},
    {MOVE,          "MOVE",         true,   BETWEEN_CHANGES,  OntoOpenCard, "",   "card_move",    "",          "editor_move",         "bubble"},
    {LINK1,         "LINK1",        true,   NONE,             InPair,       "",   "card_link1",   "card_net",  "editor_link1",        "fish"},
    {LINK2,         "LINK2",        true,   NONE,             InPair,       "",   "card_link2",   "card_crab", "editor_link2",        "crab"},
    {MULTIBARRIER,  "MULTIBARRIER", true,   LAYERS,           OntoOpenCard, "",   "card_moss_3",  "",          "editor_multibarrier", "moss"},
    {CURTAIN,       "CURTAIN",      true,   NONE,             OntoOpenCard, "",   "card_curtain", "",          "editor_curtain",      "octopus"},
    {BOMB,          "BOMB",         false,  NONE,             Blast,        "",   "card_bomb",    "",          "",                    "bomb"},
  });
  // clang-format on
}();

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

constexpr bool IsOnHelpPage(const CardKind& kind) { return !kind.help.empty(); }

// The kinds that the help page of special cards explains, in the order of their codes.
inline constexpr auto kHelpKinds = [] {
  std::array<CardKind, std::ranges::count_if(kCardKinds, IsOnHelpPage)> explained;
  std::ranges::copy_if(kCardKinds, explained.begin(), IsOnHelpPage);
  return explained;
}();

}  // namespace Data
