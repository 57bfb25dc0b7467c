#pragma once

#include "core/transitions/transition.h"

// Shows an interstitial and changes the scene beneath it, without waiting for it to close.
class InterstitialTransition final : public Transition, public Tracked {
 public:
  static constexpr const char* kName = "Interstitial";

  // The zone of the next change. The lock is left to the ad manager, which holds it while the ad shows.
  void SetCond(std::string sceneName_, bool isEnter_);

  std::string Name() const override { return kName; }
  Routine CoTransitionIn(float duration) override;
  Routine CoTransitionOut(float duration) override;

 private:
  void ShowAd();

  std::string sceneName;
  bool isEnter = false;
};
