#pragma once

#include <string>
#include <vector>

#include "core/data/records.h"

namespace Data {

// The most cards that a stock holds, the open card among them: a whole deck. A larger stock would take the
// board minutes to lay out.
inline constexpr int kLargestStock = 52;

// Why a level's cards could not even be laid out, one line for each reason. The editor opens any level that
// is free of these.
std::vector<std::string> FindDamage(const Level& level);
// The damage, and every other reason why a level could not be played. Empty for a sound level.
std::vector<std::string> FindProblems(const Level& level);

}  // namespace Data
