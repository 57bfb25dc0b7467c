/*
 * Forwards events to FirebaseAnalyticsHelper and, apart from that, runs the in-house log over HTTP
 * with a queue for offline times. The queue is a single Prefs string in which '|' closes each
 * entry, so it outlasts the run. SendLog appends to it when the device is offline, and
 * SendLogQueue takes entries from its front and sends them. Awake fills in the sender before Start
 * opens the play session.
 */
#include "social/analytics/peran_helper.h"

#include "core/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/attribution/attribution.h"
#include "services/http/http_client.h"
#include "services/http/url_escape.h"
#include "services/services.h"
#include "services/settings.h"
#include "social/analytics/firebase_analytics_helper.h"
#include "social/analytics/in_house_log.h"
#include "social/analytics/item_event.h"
#include "social/analytics/play_session.h"
#include "social/analytics/stage_timer.h"
#include "social/attribution/apps_flyer_manager.h"

namespace {

constexpr const char* kQueueKey = "PERANLogQueue";
constexpr char kQueueSeparator = '|';
constexpr size_t kMaxQueueParts = 99;
constexpr float kQueuePeriod = 1.5f;

struct State {
  StageTimer stage{"PERANHelper", "PERAN.cielp", PERANHelper::logEvent};
  in_house_log::Sender sender;
  std::string adRevision;
};
PerRun<State> state;

void OnStartSession() {
  Debugger::Log("PERANHelper.onStartSession");
  PlaySession::Begin();
}

// Sends no event; the "session" event comes from FirebaseAnalyticsHelper.
void OnEndSession() {
  Debugger::Log("PERANHelper.onEndSession");
  PlaySession::End();
}

// Drops one leading separator, so "|a|b|" reads as "a|b|" and PopLogQueue finds "a" instead of an
// empty entry.
std::string StoredQueue() {
  const std::string queue = Prefs::GetString(kQueueKey);
  return queue.starts_with(kQueueSeparator) ? queue.substr(1) : queue;
}

// A full queue refuses the new entry and keeps the older ones, so a long time offline cannot make
// the stored string grow without end. The flush saves the entry at once.
void Enqueue(const std::string& param) {
  const std::string queue = StoredQueue();
  if (text::Split(queue, kQueueSeparator).size() > kMaxQueueParts) return;
  Prefs::SetString(kQueueKey, queue + param + kQueueSeparator);
  Prefs::Flush();
}

// Put together at the moment of sending. A queued entry therefore goes out with the version, ad
// revision and campaign of that moment, not those from when it was queued.
std::string FullLogParam() {
  return state->sender.LogParam() + "&ar=" + state->adRevision +
         "&afid=" + Services::Get<Attribution>().AttributionId() +
         "&c=" + EscapeUrl(AppsFlyerManager::CampaignName());
}

}  // namespace

const ClassTable& PERANHelper::Class() const {
  static const ClassTable table =
      Describe<PERANHelper>("PERANHelper", Component::Class()).Property("StageName", [](const PERANHelper&) {
        return StageName();
      });
  return table;
}

void PERANHelper::Awake() {
  SetVersion(Tarnwick::NativeInterface::GetBundleVersion());
  // Without platform info the app id and store type keep their former values, which are empty at
  // the start of a run.
  if (const auto info = Tarnwick::Platform::Info()) {
    state->sender.appID = info->appID;
    state->sender.storeType = ToText(info->storeType);
  }
}

void PERANHelper::Start() {
  Debugger::Log("PERANHelper.Start");
  OnStartSession();
}

void PERANHelper::OnApplicationPause(bool isPaused) {
  state->stage.OnApplicationPause(isPaused);
  isPaused ? OnEndSession() : OnStartSession();
}

void PERANHelper::OnApplicationQuit() { OnEndSession(); }

// The sink comes first and decides for itself whether to drop the event. This log line keeps the
// name as given, so "DizudIzuv.Buy" shows its dot here although the sink sends an underscore.
void PERANHelper::logEvent(std::string_view eventName, const EventValues& ps) {
  FirebaseAnalyticsHelper::logEvent(eventName, ps);
  Debugger::Log(DescribeEvent("PERANHelper.logEvent:", eventName, ps));
}

void PERANHelper::startStageEvent(const std::string& stage) { state->stage.Start(stage); }

void PERANHelper::endStageEvent(bool isCleared, int starCount, float narrowness) {
  // The narrowness goes along as an extra value, which the sink's own endStageEvent does not have.
  state->stage.End(isCleared, starCount, {narrowness});
}

std::string PERANHelper::StageName() { return state->stage.StageName(); }

// Reaches the sink through logEvent, so calling the sink's logItemUse as well would report the
// same use twice.
void PERANHelper::logItemUse(std::string_view item, int count, int total, std::string_view where,
                             float unitPrice) {
  logEvent(item_event::kUse, item_event::Values(item, count, total, where, unitPrice));
}

void PERANHelper::logItemBuy(std::string_view item, int count, int total, std::string_view where,
                             float unitPrice) {
  logEvent(item_event::kBuy, item_event::Values(item, count, total, where, unitPrice));
}

void PERANHelper::logItemEarn(std::string_view item, int count, int total, std::string_view where,
                              float unitPrice) {
  logEvent(item_event::kEarn, item_event::Values(item, count, total, where, unitPrice));
}

void PERANHelper::SetPrefix(std::string prefix) { state->sender.prefix = std::move(prefix); }
void PERANHelper::SetAdRevision(std::string revision) { state->adRevision = std::move(revision); }
std::string PERANHelper::Version() { return state->sender.version; }
void PERANHelper::SetVersion(std::string version) { state->sender.version = std::move(version); }

// The strings are taken by value because the routine can outlive the statement that starts it;
// SendLogQueue passes a local entry and does not wait.
Routine PERANHelper::SendLog(std::string url, std::string param, bool writeQueue) {
  if (!Services::Get<Device>().IsOnline()) {
    Debugger::Log("PERANHelper.SendLog NetworkReachability.NotReachable");
    // Stores the parameters alone; the address and sender details are added when the entry is
    // sent. Without writeQueue an offline entry is dropped.
    if (writeQueue) Enqueue(param);
    co_return;
  }
  const std::string logParam = FullLogParam();
  Debugger::Log("PERANHelper.SendLog logParam : " + logParam + " Param : " + param);
  // The time is that of sending, also for an entry from the queue. A request that fails after this
  // point is logged but not queued again.
  const auto reply = Services::Get<HttpClient>().Start({url + logParam + param + in_house_log::TimeParam()});
  while (!*reply) co_await NextFrame{};
  Debugger::Log("PERANHelper.SendLog result : " + (*reply)->error);
}

// Runs without end and starts at most one entry per period, so ten queued entries take about 15
// seconds. While offline or without an address it leaves the queue untouched.
Routine PERANHelper::SendLogQueue() {
  while (true) {
    co_await Seconds{kQueuePeriod};
    // Read again in each round, so an address that the settings gain later is picked up.
    const std::string& analyticsLogURL = Settings::Current().analyticsLogUrl;
    if (analyticsLogURL.empty() || !Services::Get<Device>().IsOnline()) continue;
    if (const auto entry = PopLogQueue()) {
      // Removed before sending, so the next round cannot pick it up while the request is still
      // running. Should the network vanish before SendLog checks it, writeQueue puts the entry
      // back at the end.
      DeleteLogQueue(*entry);
      TaskManager::StartRoutine(SendLog(analyticsLogURL, *entry, true));
    }
  }
}

// Only reads: the entry stays stored until DeleteLogQueue is called with it. From "a|b|" it
// returns "a"; a queue with no separator comes back whole.
std::optional<std::string> PERANHelper::PopLogQueue() {
  const std::string queue = StoredQueue();
  if (queue.empty()) return std::nullopt;
  Debugger::Log("PERANLogQueue:" + queue);
  return queue.substr(0, queue.find(kQueueSeparator));
}

// Whole entries only: one that merely ends like `log` stays intact.
void PERANHelper::DeleteLogQueue(const std::string& log) {
  std::string kept;
  for (const std::string& entry : text::Split(StoredQueue(), kQueueSeparator)) {
    // Equal entries leave together: deleting "a" from "a|b|a|" leaves "b|". Empty parts are
    // dropped too, and each kept entry gets its separator back.
    if (!entry.empty() && entry != log) kept += entry + kQueueSeparator;
  }
  Prefs::SetString(kQueueKey, kept);
}

std::string PERANHelper::EncodeWithKey(std::string_view text, std::string_view key) {
  return in_house_log::EncodeWithKey(text, key);
}
