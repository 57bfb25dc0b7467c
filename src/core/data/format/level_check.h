#pragma once

#include <string>
#include <vector>

#include "core/data/records.h"

namespace Data {

// Why a level could not be played or edited, one line for each reason. Empty for a sound level.
std::vector<std::string> FindProblems(const Level& level);

}  // namespace Data
