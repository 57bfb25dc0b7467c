#pragma once

#include "platform/core/context.h"

namespace Tarnwick {

// The front of the platform layer: start-up, the readiness of the mobile backend, recover points and the
// player's consent.
class Platform {
 public:
  // The name of each value is its preference key.
  enum class CONSENT { TOS_Agreed, Targeting_Ads_Agreed };
  enum class CONSENT_DEPRECATED { GDPR_Agreed, TN_TermsAgree };

  // Brings the services up in their fixed order. No step waits.
  static void Init();

  // Whether the backend's check has ended, and whether it found the backend available.
  static bool FinishedCheckFirebase();
  static void SetFinishedCheckFirebase(bool finished);
  static bool CheckAndFixedFirebase();
  static void SetCheckAndFixedFirebase(bool available);
  // Ends once the check has.
  static Routine CoWaitForBackend();
  // Stops listening for push tokens and lets go of the backend, at quit.
  static void ReleaseBackend();

  // Empty until a token has arrived.
  static const std::string& FirebaseDeviceToken();
  static void OnFIRTokenReceived(std::string token);

  // Empty before Init.
  static Ref<PlatformContext> Info();
  static Object* Holder();

  // Names the native screen that is about to open, so that its pause is not taken for the player leaving.
  static void SetRecoverPoint(std::string name);

  template <class Signature, class... Args>
  static void SafeCallback(const std::function<Signature>& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
  }

  // An optional message to every active object.
  static void BroadcastMessage(std::string_view msg, const Value& param = {});
  static void SystemAlert(const std::string& title, const std::string& message,
                          const std::string& positiveButton, const std::optional<std::string>& negativeButton,
                          std::function<void(bool)> callback);

  static bool IsEU();
  static bool IsTOSAgreed();
  static void SetTOSAgreed(bool isAgree) { SetConsentAgree(CONSENT::TOS_Agreed, isAgree); }
  static bool IsTargetingAdsAgreed() { return GetConsentAgree(CONSENT::Targeting_Ads_Agreed); }
  static void SetTargetingAdsAgreed(bool isAgree) { SetConsentAgree(CONSENT::Targeting_Ads_Agreed, isAgree); }
  // False for a player in the European Union who has not agreed to the terms: nothing may be reported.
  static bool MayReport() { return !IsEU() || IsTOSAgreed(); }

  static bool GetConsentAgree(CONSENT type);
  static void SetConsentAgree(CONSENT type, bool isAgree);
  static void InitConsent();
  static void PlatformModulesGDPRStateChange(bool isAgreed);
};

std::string ToText(Platform::CONSENT type);
std::string ToText(Platform::CONSENT_DEPRECATED type);

}  // namespace Tarnwick
