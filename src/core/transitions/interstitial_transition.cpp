/*
 * Starts an ad as the old scene is left and holds the change up for one frame in each half.
 * SetCond must name the zone before each change, because the ad's callback clears it.
 */
#include "core/transitions/interstitial_transition.h"

#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"

void InterstitialTransition::SetCond(std::string sceneName_, bool isEnter_) {
  sceneName = std::move(sceneName_);
  isEnter = isEnter_;
  needLock = false;
}

Routine InterstitialTransition::CoTransitionIn(float /*duration*/) { co_await NextFrame{}; }

Routine InterstitialTransition::CoTransitionOut(float /*duration*/) {
  Debugger::Log("InterstitialTransition.CoTransitionOut");
  ShowAd();
  co_await NextFrame{};
}

void InterstitialTransition::ShowAd() {
  const Ref<AdManager>& ads = Tarnwick::Context::AdManager();
  Debugger::Assert(!sceneName.empty(), "The interstitial transition has no zone");
  Debugger::Assert(ads && ads->IsPossibleToShowInterstitial(sceneName, isEnter), "No interstitial is due");
  if (!ads) return;
  // The zone is passed as a copy, as the callback clears the member; the Ref tells whether this
  // transition still exists by then.
  ads->ShowInterstitial(std::string(sceneName), isEnter, [self = Ref(this)](bool) {
    if (self) self->sceneName.clear();
  });
}
