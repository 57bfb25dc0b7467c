#pragma once

#include "engine/prelude.h"

// Keeps its object a set distance above the bottom of the view, or above the banner while one is in use.
class BannerAnchor : public Component {
 public:
  const ClassTable& Class() const override;

  // Whether layouts must leave room for a banner.
  static bool BannerActive();
  static void SetBannerActive(bool active);
  static void RearrangeBanners();

  // Places this anchor one frame from now.
  void UpdatePosition();

  // While this is on, the first anchor to be enabled re-places all of them when the ads start or stop.
  static inline PerRun<bool> useCheckBannerAnchorAutomatically;
  static constexpr float checkPeriod = 1;

  float offsetMilli = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Routine CoUpdatePosition();
  void Place();
};
