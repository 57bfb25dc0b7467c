/*
 * Logs the player's yes or no and expands it into the advertising service's consent flags.
 */
#include "monetisation/ads/gdpr_agree_advertisement.h"

#include "engine/prelude.h"
#include "services/advertising/advertising.h"
#include "services/services.h"

namespace Tarnwick::GDPR::Promotion {

void GDPRAgreeAdvertisement::ConsentAgree(bool isAgreed) {
  Log::Info("Tarnwick.GDPR.Promotion.GDPRAgreeAdvertisement::GDPRAgree : {}", text::ToText(isAgreed));
  // The restriction is the inverse of the others: a yes gives true, false, true, true, and a no
  // gives false, true, false, false.
  Services::Get<Advertising>().SetConsent({.hasUserConsent = isAgreed,
                                           .restrictDataCollection = !isAgreed,
                                           .consent = isAgreed,
                                           .gdprConsentMetadata = isAgreed});
}

}  // namespace Tarnwick::GDPR::Promotion
