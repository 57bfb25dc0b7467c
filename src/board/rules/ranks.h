#pragma once

#include <array>
#include <string>

// Ranks run from the ace to the king and wrap: the two are neighbours.
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
// Of a joker, and of a card that has no value yet.
inline constexpr int kNoRank = 0;

inline constexpr std::array<char, 4> kSuits = {'c', 'd', 'h', 's'};
inline constexpr char kJokerSuit = 'a';

inline constexpr const char* kBackSprite = "card_back";
inline constexpr const char* kJokerSprite = "card_joker";

constexpr int RankAbove(int rank) { return rank + 1 > kKing ? kAce : rank + 1; }
constexpr int RankBelow(int rank) { return rank - 1 < kAce ? kKing : rank - 1; }

// Whether `rank` is one above or one below `other`.
constexpr bool IsNextTo(int rank, int other) { return rank == RankAbove(other) || rank == RankBelow(other); }

inline std::string FaceSprite(int rank, char suit) { return std::to_string(rank) + suit; }
