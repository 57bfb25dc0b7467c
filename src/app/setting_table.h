#pragma once

#include <string_view>

#include "services/settings.h"

// Sets one setting from its text. An unknown key or a bad value throws std::invalid_argument with a line
// for the operator.
void ApplySetting(Settings& settings, std::string_view key, std::string_view value);
