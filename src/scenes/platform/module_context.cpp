/*
 * Equips the root object with the platform's components. The platform context goes first and is
 * filled from the settings' app id and some fixed values; the analytics, store, social, ads,
 * attribution, help and orientation parts follow.
 */
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "platform/core/platform_context.h"
#include "platform/orientation/orientation_observer.h"
#include "platform/services/help_shift_manager.h"
#include "scenes/platform/platform_templates.h"
#include "scenes/social/social_screens.h"
#include "services/settings.h"
#include "social/analytics/firebase_analytics_helper.h"
#include "social/analytics/peran_helper.h"
#include "social/attribution/apps_flyer_manager.h"

// The components wake in this order, and the later ones read the platform context.
void BuildModuleContext(Object& root) {
  const std::string& package = Settings::Current().appId;

  auto& context = root.Add<PlatformContext>();
  context.pubID = "tarnwick";
  // The part after the last dot: an id such as "com.example.cards" gives "cards".
  context.appID = text::Split(package, '.').back();
  context.appDisplayName = "Cardmere";
  context.revision = "1";
  context.sharedRevision = "1";
  context.storeType = PlatformContext::StoreType::GoogleStore;
  context.storeKey = package;

  root.Add<PERANHelper>();
  root.Add<FirebaseAnalyticsHelper>();
  root.Add<DizudIzuvContext>();
  AddSocialPlatform(root);
  root.Add<AdManager>();
  root.Add<AppsFlyerManager>().AppID = package;
  root.Add<HelpShiftManager>();
  root.Add<OrientationObserver>();
}
