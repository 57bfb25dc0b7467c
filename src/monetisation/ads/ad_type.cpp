/*
 * Looks up an ad type's name by its number, so the name table must keep the enumerators' order;
 * at() throws std::out_of_range beyond it.
 */
#include "monetisation/ads/ad_type.h"

#include <array>

namespace Tarnwick::Promotion {

std::string ToText(AdType type) {
  constexpr std::array kNames = {"NONE", "INTERSTITIAL", "BANNER", "VIDEO"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace Tarnwick::Promotion
