// The consent half of Tarnwick::Platform.

#include "monetisation/ads/gdpr_agree_advertisement.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"
#include "social/analytics/peran_light.h"
#include "social/attribution/apps_flyer_manager.h"

namespace Tarnwick {
namespace {

using GDPR::Promotion::GDPRAgreeAdvertisement;
using enum Platform::CONSENT;
using enum Platform::CONSENT_DEPRECATED;

constexpr std::string_view kEuCountries[] = {"BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR",
                                             "PT", "ES", "AT", "FI", "SE", "HU", "CY", "CZ", "EE", "LV",
                                             "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};

// Either old key at 1 is enough to count as agreement. With GDPR_Agreed at 1 and nothing else
// stored, TOS_Agreed becomes "yes" and both old keys become 1.
void MigrateEarlierAnswer() {
  const bool hasGdpr = Prefs::GetInt(ToText(GDPR_Agreed)) == 1;
  const bool hasTerms = Prefs::GetInt(ToText(TN_TermsAgree)) == 1;
  if (!hasGdpr && !hasTerms) return;
  // Once all three agree there is nothing to write, which spares a flush on later calls.
  if (hasGdpr && hasTerms && Platform::GetConsentAgree(TOS_Agreed)) return;
  Prefs::SetString(ToText(TOS_Agreed), "yes");
  Prefs::SetInt(ToText(GDPR_Agreed), 1);
  Prefs::SetInt(ToText(TN_TermsAgree), 1);
  Prefs::Flush();
}

}  // namespace

std::string ToText(Platform::CONSENT type) {
  return type == TOS_Agreed ? "TOS_Agreed" : "Targeting_Ads_Agreed";
}

std::string ToText(Platform::CONSENT_DEPRECATED type) {
  return type == GDPR_Agreed ? "GDPR_Agreed" : "TN_TermsAgree";
}

bool Platform::IsEU() {
  return std::ranges::find(kEuCountries, NativeInterface::GetCurrentLocaleID()) != std::end(kEuCountries);
}

// Not a plain read: it may first write and flush the migrated answer, so an earlier agreement
// counts before TOS_Agreed is looked at.
bool Platform::IsTOSAgreed() {
  MigrateEarlierAnswer();
  return GetConsentAgree(TOS_Agreed);
}

// Any stored value but "yes" counts as no consent.
bool Platform::GetConsentAgree(CONSENT type) { return Prefs::GetString(ToText(type)) == "yes"; }

// The answer is flushed before the event and the ad module get it, so it is already stored when
// they run.
void Platform::SetConsentAgree(CONSENT type, bool isAgree) {
  PlatformModulesGDPRStateChange(isAgree);
  Prefs::SetString(ToText(type), isAgree ? "yes" : "no");
  Prefs::Flush();
  PERANLight::logEvent(ToText(type), {isAgree ? 1 : 0});
  GDPRAgreeAdvertisement::ConsentAgree(isAgree);
}

// In the EU the second call has the last word: terms agreed but targeted ads refused gives true,
// then false.
void Platform::InitConsent() {
  GDPRAgreeAdvertisement::ConsentAgree(IsTOSAgreed());
  if (IsEU()) GDPRAgreeAdvertisement::ConsentAgree(IsTargetingAdsAgreed());
}

// The flag is passed on inverted: an agreement arrives as false. Without a helper nothing happens.
void Platform::PlatformModulesGDPRStateChange(bool isAgreed) {
  Log::Info("Platform::PlatformModulesGDPRStateChange");
  if (const auto& attribution = Context::AppsFlyerHelper()) attribution->TrackingONOFF(!isAgreed);
}

}  // namespace Tarnwick
