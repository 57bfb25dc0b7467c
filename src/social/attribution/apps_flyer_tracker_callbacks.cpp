/*
 * Receives messages by name through the class table and acts on the conversion data. That message
 * sets the shared campaign name and then starts a coroutine, which waits for the backend before it
 * passes the name on to the analytics. Three other messages are just logged.
 */
#include "social/attribution/apps_flyer_tracker_callbacks.h"

#include "core/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "services/analytics/analytics.h"
#include "services/services.h"
#include "social/attribution/apps_flyer_manager.h"
#include "social/attribution/text_members.h"

namespace {

using Tarnwick::Platform;

// The name is read after the wait, so the property gets the value that holds at that moment.
Routine CoSetCampaignProperty() {
  Routine backend = Platform::CoWaitForBackend();
  co_await backend;
  if (Platform::CheckAndFixedFirebase()) {
    Services::Get<Analytics>().SetUserProperty("c", AppsFlyerManager::CampaignName());
  } else {
    Debugger::Log("Can not use Firebasere in AppsFlyerTrackerCallbacks...");
  }
}

// Makes a handler that logs its argument, or an empty text if the argument is no string. The
// message pointer is captured as it is, so it must outlive the table; string literals do.
auto OnlyLogged(const char* message) {
  return [message](AppsFlyerTrackerCallbacks&, const Value& argument) {
    Debugger::Log(fmt::format("AppsFlyerTrackerCallbacks::{}: {}", message, argument.Or<std::string>("")));
  };
}

}  // namespace

const ClassTable& AppsFlyerTrackerCallbacks::Class() const {
  static const ClassTable table = [this]() -> ClassTable {
    Describe<AppsFlyerTrackerCallbacks> description("AppsFlyerTrackerCallbacks", Component::Class());
    description.Message("didReceiveConversionData", &AppsFlyerTrackerCallbacks::didReceiveConversionData)
        .Message("onInviteLinkGenerated", &AppsFlyerTrackerCallbacks::onInviteLinkGenerated)
        .Message("onInviteLinkGeneratedFail", &AppsFlyerTrackerCallbacks::onInviteLinkGeneratedFail);
    for (const char* message :
         {"didReceiveConversionDataWithError", "onAppOpenAttribution", "onAppOpenAttributionFailure"}) {
      description.Message(message, OnlyLogged(message));
    }
    return description;
  }();
  return table;
}

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& json) {
  Debugger::Log("AppsFlyerTrackerCallbacks::didReceiveConversionData: " + json);
  try {
    const auto data = ReadTextMembers(json);
    // "campaign" is looked up just for an install that is not organic, so organic data may lack
    // it. A missing member makes at() throw; the name then keeps its earlier value and no property
    // is set.
    AppsFlyerManager::CampaignName() = data.at("af_status") == "Organic" ? "organic" : data.at("campaign");
  } catch (const std::exception& failure) {
    return Debugger::Log(fmt::format("didReceiveConversionData Exception: {0}", failure.what()));
  }
  TaskManager::StartRoutine(CoSetCampaignProperty());
}
