#pragma once

#include "monetisation/rewards/rewarded_video.h"

// The video that doubles a step of the ladder or the daily prize.
inline constexpr RewardedVideo kDailyVideo{"DailyReward"};
