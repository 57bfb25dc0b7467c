/*
 * Fills the registry of services in one place, so that the rest of the game can ask for an
 * interface without naming the class behind it. GameRun calls this after it has set the current
 * settings and opened the preferences, and before it registers the content.
 */
#include "app/local_services.h"

#include "services/advertising/local_advertising.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/local_game_analytics.h"
#include "services/attribution/local_attribution.h"
#include "services/backend/local_backend.h"
#include "services/crash/local_crash_reporter.h"
#include "services/device/local_device.h"
#include "services/filestorage/local_file_storage.h"
#include "services/gameservices/local_game_services.h"
#include "services/help/local_help_desk.h"
#include "services/http/curl_http_client.h"
#include "services/notifications/local_notifications.h"
#include "services/plugin/local_plugin.h"
#include "services/purchases/local_purchasing.h"
#include "services/push/local_push_messaging.h"
#include "services/remote_config/local_remote_config.h"
#include "services/rooms/local_rooms.h"
#include "services/services.h"
#include "services/settings.h"
#include "services/socialnetwork/local_social_network.h"

// In each call the first type is the interface and the second the class that stands behind it.
// Exchanging a service therefore means changing one line here and its include.
void ProvideLocalServices() {
  Services::Provide<Device, LocalDevice>();
  Services::Provide<NativePlugin, LocalPlugin>();
  Services::Provide<Notifications, LocalNotifications>();
  Services::Provide<HttpClient, CurlHttpClient>();
  Services::Provide<MobileBackend, LocalBackend>();
  Services::Provide<Analytics, LocalAnalytics>();
  Services::Provide<GameAnalytics, LocalGameAnalytics>();
  Services::Provide<CrashReporter, LocalCrashReporter>();
  Services::Provide<RemoteConfig, LocalRemoteConfig>();
  Services::Provide<PushMessaging, LocalPushMessaging>();
  Services::Provide<Attribution, LocalAttribution>();
  Services::Provide<Advertising, LocalAdvertising>();
  // Reads the settings at the time of the call, so Settings::Current() must already hold those of
  // this run. In an editor run the folder is the subfolder "editor", apart from the folder of the
  // ordinary game.
  Services::Provide<Purchasing, LocalPurchasing>(Settings::Current().dataDir);
  Services::Provide<HelpDesk, LocalHelpDesk>();
  Services::Provide<GameServices, LocalGameServices>();
  Services::Provide<Rooms, LocalRooms>();
  Services::Provide<SocialNetwork, LocalSocialNetwork>();
  Services::Provide<FileStorage, LocalFileStorage>();
}
