/*
 * Decides whether an interstitial is due: IsRich() or a null ad manager settles it as false before
 * the manager is asked.
 */
#include "core/navigation/interstitial_rule.h"

#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/dizud_izuv.h"
#include "platform/core/context.h"

bool IsInterstitialDue(std::string_view screenName, bool isEnter) {
  const Ref<AdManager>& ads = Tarnwick::Context::AdManager();
  return !Tarnwick::Store::DizudIzuv::IsRich() && ads &&
         ads->IsPossibleToShowInterstitial(screenName, isEnter);
}
