#pragma once

#include "engine/prelude.h"
#include "social/attribution/apps_flyer_custom_sender.h"

// The icon of one promoted game. It is active only while it is shown, and each showing counts once.
class CrossPromotion : public Component {
 public:
  static constexpr std::string_view prefix_siteid_android = "com.tarnwick.";
  // The side of the icon as its template draws it.
  static constexpr float kIconSize = 1.3f;

  const ClassTable& Class() const override;

  const std::string& App_id() const { return app_id_android; }
  std::string Af_siteid() const;
  const std::string& Af_ad() const { return af_ad; }
  std::string Af_cost_value() const { return "0.0"; }
  std::string RepoName() const { return af_ad.substr(0, af_ad.find('-')); }
  bool IsImpressed() const { return isImpressed; }
  const std::string& Zone() const { return zone; }
  void SetZone(std::string_view value);

  void Impress();
  // Opens the game's page in the app store.
  void OnClick();

  // Set by the builder: the game's id in the store, and this ad's name for attribution.
  std::string app_id_android;
  std::string af_ad;

 private:
  void Awake() override;
  void OnEnable() override { isImpressed = false; }

  bool isImpressed = false;
  std::string zone;
  PostbackParameters info;
};
