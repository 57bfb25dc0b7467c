/*
 * Sets up the attribution service and the object that receives its answers. Awake does so at once
 * if reporting is allowed; otherwise TrackingONOFF can do it later, when consent is given.
 */
#include "social/attribution/apps_flyer_manager.h"

#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "services/attribution/attribution.h"
#include "services/services.h"
#include "social/attribution/apps_flyer_tracker_callbacks.h"
#include "social/attribution/attribution_client.h"

const ClassTable& AppsFlyerManager::Class() const {
  static const ClassTable table = Describe<AppsFlyerManager>("AppsFlyerManager", Component::Class());
  return table;
}

// Shared by the whole run: AppsFlyerTrackerCallbacks writes it when the conversion data arrives
// and reads it for the analytics.
std::string& AppsFlyerManager::CampaignName() {
  struct Campaign {
    std::string name = "none";
  };
  static PerRun<Campaign> campaign;
  return campaign->name;
}

void AppsFlyerManager::Awake() {
  if (Tarnwick::Platform::MayReport() && !_isInitialized) Initialize();
}

// The device and app ids are set before init, which starts the service. The callbacks object must
// exist by then too, as init passes its name along with the requests.
void AppsFlyerManager::Initialize() {
  Log::Info("AppsFlyer::Initialize()");
  Tarnwick::Context::AppsFlyerHelper() = this;
  Services::Get<Attribution>().SetDeviceId(Tarnwick::Profile::ADID());
  Services::Get<Attribution>().SetAppId(AppID);
  Object& callbacks = Object::Create(AppsFlyerTrackerCallbacks::kObjectName);
  callbacks.KeepAcrossScenes();
  callbacks.Add<AppsFlyerTrackerCallbacks>();
  AttributionClient::init(AppKey, callbacks.Name());
  _isInitialized = true;
}

// True means off. The first switch to on runs Initialize if no manager has entered itself in the
// context yet.
void AppsFlyerManager::TrackingONOFF(bool turnOff) {
  if (!turnOff && !Tarnwick::Context::AppsFlyerHelper()) Initialize();
  Log::Write(engine::LogLevel::INFO, turnOff ? "AppsFlyer off" : "AppsFlyer on");
  Services::Get<Attribution>().StopTracking(turnOff);
}
