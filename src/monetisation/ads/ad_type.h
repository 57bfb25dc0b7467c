/*
 * Numbers the kinds of ad; configuration rows may give these numbers instead of names, so changing
 * the order changes what such rows mean.
 */
#pragma once

#include <string>

namespace Tarnwick::Promotion {

enum class AdType { NONE, INTERSTITIAL, BANNER, VIDEO };

std::string ToText(AdType type);

}  // namespace Tarnwick::Promotion
