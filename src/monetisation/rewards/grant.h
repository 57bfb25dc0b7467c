#pragma once

#include <string_view>

#include "social/analytics/economy_log.h"

// Puts a reward into the wallet and saves it.
void Grant(std::string_view item, int count, std::string_view reason);
// The same, and reports it as a supply from that source.
void Grant(std::string_view item, int count, std::string_view reason, LOG_FROM source);
