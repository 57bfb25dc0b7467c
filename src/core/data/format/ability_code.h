#pragma once

// The values that CardData::cardAbility may hold. Bombs are made during play and never stored.
namespace Data::AbilityCode {

inline constexpr int kBase = 0;
inline constexpr int kBarrier = 1;
inline constexpr int kRandom = 2;
inline constexpr int kMove = 3;
inline constexpr int kLink1 = 4;
inline constexpr int kLink2 = 5;
inline constexpr int kMultiBarrier = 6;
inline constexpr int kCurtain = 7;

}  // namespace Data::AbilityCode
