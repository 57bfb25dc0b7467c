#pragma once

#include "engine/prelude.h"

class ConsentDialog;

// Runs the consent dialogs, one at a time, with the navigator locked while one shows.
class TNConsent final : public Component {
 public:
  const ClassTable& Class() const override;

  // The gate at start-up. It calls back at once when the terms are already agreed.
  static void Begin(Action callback);
  static void ShowOptOutAdsSetting(Action callback = nullptr);
  static TNConsent& Instance();

 private:
  static void Finish();
  void Show(Ref<ConsentDialog>& dialog, std::string_view resource);

  // Each is made when it is first shown.
  Ref<ConsentDialog> consentEU, consentKR, consentWorld, consentTargetingAds;
};
