/*
 * Passes events to the Analytics service and ties play sessions to the component's life. The
 * static methods share one State per run, which holds the stage timer, the reports kept for
 * quitting and the data set tag. Start launches the identification of the user and opens a
 * session; a pause closes it and a resume opens the next. Quitting closes an open session, runs
 * the kept reports and then releases the backend.
 */
#include "social/analytics/firebase_analytics_helper.h"

#include "engine/runtime/application.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/analytics/analytics.h"
#include "services/attribution/attribution.h"
#include "services/services.h"
#include "social/analytics/item_event.h"
#include "social/analytics/play_session.h"
#include "social/analytics/stage_timer.h"

using Tarnwick::Platform, Tarnwick::Profile;

namespace {

constexpr int kMaxWaitSeconds = 10;

struct State {
  // The timer is given this class's logEvent, so what it reports that way meets the consent check
  // and the dot replacement.
  StageTimer stage{"FirebaseAnalytics", "FirebaseAnalytics.cielp", FirebaseAnalyticsHelper::logEvent};
  std::vector<Action> quitFunctions;
  std::string prefix;
};
PerRun<State> state;

// Asked anew at each call, so a change in MayReport counts from the next event on.
bool CheckConsent() {
  if (Platform::MayReport()) return true;
  Debugger::Log("FirebaseAnalytics.logEvent - EU users who don't consent can't use FirebaseAnalyticsHelper");
  return false;
}

// An unusable backend drops the event with an error in the log. Parameters are named by position:
// the list is empty at the first value, giving "v1", which matches the numbering in DescribeEvent.
void LogEventToFirebase(std::string_view name, const EventValues& values) {
  if (!Platform::CheckAndFixedFirebase())
    return Debugger::LogError("Can not use Firebasere at LogEventToFirebase...");
  EventFields params;
  for (const EventValue& value : values)
    params.emplace_back(fmt::format("v{}", params.size() + 1), value.text);
  Services::Get<Analytics>().LogEvent(name, params);
}

void OnStartSession() {
  Debugger::Log("FirebaseAnalytics.onStartSession");
  PlaySession::Begin();
}

void OnEndSession() {
  Debugger::Log("FirebaseAnalytics.onEndSession");
  PlaySession::End();
  // Values go out in this order as v1 to v4, read after the session has been ended.
  FirebaseAnalyticsHelper::logEvent(
      "session", {Profile::ElapseTime(), Profile::DailySessionTime(), Profile::UsedMemory(), Profile::FPS()});
}

// Expects a usable backend, which CoInitProperty checks just before the call. The tag is joined on
// without a separator: version "1.2.0" and tag "_b" give "1.2.0_b".
void IdentifyUser(const std::string& attributionId) {
  auto& analytics = Services::Get<Analytics>();
  analytics.SetUserId(Profile::ADID());
  analytics.SetUserProperty("iv", Profile::InstallVersion() + state->prefix);
  analytics.SetUserProperty("v", Tarnwick::NativeInterface::GetBundleVersion() + state->prefix);
  analytics.SetUserProperty("af_id", attributionId);
}

}  // namespace

// The table is built on the first call and kept for the rest of the process, so the returned
// reference stays valid.
const ClassTable& FirebaseAnalyticsHelper::Class() const {
  static const ClassTable table =
      Describe<FirebaseAnalyticsHelper>("FirebaseAnalyticsHelper", Component::Class());
  return table;
}

void FirebaseAnalyticsHelper::Start() {
  Debugger::Log("FirebaseAnalytics.Start");
  StartRoutine(CoInitProperty());
  OnStartSession();
}

// Without consent the routine ends before it reads the attribution id or waits for the backend.
// Start does not wait for it, so events can be sent before the user is identified.
Routine FirebaseAnalyticsHelper::CoInitProperty() {
  Debugger::Log("CoInitProperty in FirebaseAnalyticsHelper...");
  if (!CheckConsent()) co_return;
  const std::string attributionId = Services::Get<Attribution>().AttributionId();
  Debugger::Log("AppsFlyerId : " + attributionId + " at FirebaseAnalyticsHelper.CoInitProperty");
  // The director chooses the data set, whose tag goes into the properties, in this same frame.
  co_await NextFrame{};
  Routine backendCheck = Platform::CoWaitForBackend();
  co_await backendCheck;
  if (!Platform::CheckAndFixedFirebase()) {
    Debugger::Log("Can not use Firebasere in FirebaseAnalyticsHelper...");
    co_return;
  }
  // The tag is read here, after the waits, so a SetPrefix made during them still reaches the
  // properties.
  IdentifyUser(attributionId);
  Debugger::Log("Complete CoInitProperty in FirebaseAnalyticsHelper...");
}

// One run can send several "session" events, one for each pause.
void FirebaseAnalyticsHelper::OnApplicationPause(bool isPaused) {
  state->stage.OnApplicationPause(isPaused);
  isPaused ? OnEndSession() : OnStartSession();
}

void FirebaseAnalyticsHelper::OnApplicationQuit() {
  // A pause has ended the session already.
  if (!engine::Application::IsPaused()) OnEndSession();
  // Taking the list out of the state first means that a report which registers another cannot
  // disturb this loop, and that no report runs twice.
  for (const Action& report : std::exchange(state->quitFunctions, {})) report();
  // Must come last, because the session event and the kept reports still go through the backend.
  Platform::ReleaseBackend();
}

// Firebase accepts letters, digits and underscores in event names, so "DizudIzuv.Use" is sent as
// "DizudIzuv_Use". The log line is written even if the backend check has dropped the event.
void FirebaseAnalyticsHelper::logEvent(std::string_view eventName, const EventValues& ps) {
  if (!CheckConsent()) return;
  const std::string name = text::Replace(eventName, ".", "_");
  LogEventToFirebase(name, ps);
  Debugger::Log(DescribeEvent("FirebaseAnalytics.logEvent:", name, ps));
}

// Name and values move into the closure, so nothing of the caller's has to live until the quit.
// Consent is checked when the report runs, not here.
void FirebaseAnalyticsHelper::logApplicationQuitEvent(std::string eventName, EventValues ps) {
  state->quitFunctions.push_back(
      [eventName = std::move(eventName), ps = std::move(ps)] { logEvent(eventName, ps); });
}

Routine FirebaseAnalyticsHelper::CoLogEventToFirebase(std::string eventName, EventValues ps) {
  co_await Seconds{1};
  // One second has passed before the loop, and waited runs from 1 to 9, which adds at most nine
  // more: ten in all. The loop ends early once the check has finished, whatever its outcome, so
  // usability is tested afterwards.
  for (int waited = 1; waited < kMaxWaitSeconds && !Platform::FinishedCheckFirebase(); ++waited) {
    Debugger::Log("Trying to check Firebasere...");
    co_await Seconds{1};
  }
  if (Platform::CheckAndFixedFirebase()) {
    LogEventToFirebase(eventName, ps);
  } else {
    Debugger::Log("Can not use Firebasere at CoLogEventToFirebase...");
  }
}

void FirebaseAnalyticsHelper::startStageEvent(const std::string& stage) { state->stage.Start(stage); }
void FirebaseAnalyticsHelper::endStageEvent(bool isCleared, int starCount) {
  // No extra values here; PERANHelper passes the narrowness in this place.
  state->stage.End(isCleared, starCount, {});
}
std::string FirebaseAnalyticsHelper::StageName() { return state->stage.StageName(); }

// The three item methods differ in the event name alone. Values puts the last stage's name in
// fourth place, between the total and the location.
void FirebaseAnalyticsHelper::logItemUse(std::string_view item, int count, int total, std::string_view where,
                                         float unitPrice) {
  logEvent(item_event::kUse, item_event::Values(item, count, total, where, unitPrice));
}

void FirebaseAnalyticsHelper::logItemBuy(std::string_view item, int count, int total, std::string_view where,
                                         float unitPrice) {
  logEvent(item_event::kBuy, item_event::Values(item, count, total, where, unitPrice));
}

void FirebaseAnalyticsHelper::logItemEarn(std::string_view item, int count, int total, std::string_view where,
                                          float unitPrice) {
  logEvent(item_event::kEarn, item_event::Values(item, count, total, where, unitPrice));
}

void FirebaseAnalyticsHelper::SetPrefix(std::string prefix) { state->prefix = std::move(prefix); }
