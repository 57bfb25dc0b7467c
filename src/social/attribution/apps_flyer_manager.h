#pragma once

#include "engine/prelude.h"

// Starts install attribution, unless the player's consent is wanting, and follows later changes of consent.
class AppsFlyerManager final : public Component {
 public:
  const ClassTable& Class() const override;

  // "none" until the service has told where the install came from.
  static std::string& CampaignName();

  void Initialize();
  void TrackingONOFF(bool turnOff);

  std::string AppKey;
  std::string AppID;
  // A flag for callers, apart from the manager's own.
  bool IsInitialized = false;

 private:
  void Awake() override;

  bool _isInitialized = false;
};
