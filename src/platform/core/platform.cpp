/*
 * Brings the platform layer up in one pass, then follows the backend's check, which may end at
 * once or later through the main-thread queue. The outcome goes into per-run flags that
 * CoWaitForBackend and ReleaseBackend read. If the backend is available, push messaging starts; a
 * token it delivers is moved to the main thread, handed to the help desk, analytics and
 * attribution, and kept. The other methods are thin fronts for the holder, the context, native
 * dialogs and broadcasts.
 */
#include "platform/core/platform.h"

#include "core/tasks/task_manager.h"
#include "core/tasks/task_runner.h"
#include "engine/objects/world.h"
#include "platform/controlcentre/control_center.h"
#include "platform/core/module.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/services/help_shift_manager.h"
#include "services/analytics/analytics.h"
#include "services/analytics/game_analytics.h"
#include "services/attribution/attribution.h"
#include "services/backend/mobile_backend.h"
#include "services/crash/crash_reporter.h"
#include "services/plugin/native_plugin.h"
#include "services/push/push_messaging.h"
#include "services/services.h"
#include "social/analytics/peran_helper.h"
#include "social/analytics/peran_light.h"

namespace Tarnwick {
namespace {

// The longest text that analytics take as one value.
constexpr size_t kTokenPieceLength = 64;

// Also serves as the owner under which the push token handler is registered and removed.
struct State : Tracked {
  bool checkAndFixedFirebase = false;
  bool finishedCheckFirebase = false;
  std::string firebaseDeviceToken;
};
PerRun<State> state;

void StartBackend() {
  Services::Get<MobileBackend>().Start();
  // Outside the European Union the analytics switch is left as it is, while the crash reporter
  // below is set in either case.
  if (Platform::IsEU()) Services::Get<Analytics>().SetCollectionEnabled(Platform::IsTOSAgreed());
  Services::Get<CrashReporter>().SetCollectionEnabled(Platform::MayReport());
  auto& push = Services::Get<PushMessaging>();
  // Removing first keeps a second start from registering the handler twice.
  push.OnTokenReceived.Remove(*state);
  push.OnTokenReceived.Add(*state, Platform::OnFIRTokenReceived);
  push.RequestToken();
}

void OnBackendChecked(bool isAvailable) {
  if (isAvailable) StartBackend();
  // The outcome is set before the finished flag, so whoever waits on that flag finds the outcome
  // in place. An unavailable backend also counts as finished; otherwise CoWaitForBackend would
  // never end.
  Platform::SetCheckAndFixedFirebase(isAvailable);
  Platform::SetFinishedCheckFirebase(true);
}

// Events are dropped until the outcome is in, so one that is already known is taken at once.
void CheckBackend() {
  // Other threads can hand work over only to a runner that exists.
  TaskRunner::Instance();
  auto& backend = Services::Get<MobileBackend>();
  if (const auto isAvailable = backend.Availability()) return OnBackendChecked(*isAvailable);
  backend.CheckDependencies(
      [](bool isAvailable) { TaskManager::ExecuteOnMainThread([=] { OnBackendChecked(isAvailable); }); });
}

EventValues PiecesOf(const std::string& token) {
  EventValues pieces;
  // A token of 150 characters gives pieces of 64, 64 and 22. The bound includes the size itself,
  // where substr is still valid and yields empty text, so an empty token gives one empty piece.
  for (size_t start = 0; start <= token.size(); start += kTokenPieceLength) {
    pieces.emplace_back(token.substr(start, kTokenPieceLength));
  }
  return pieces;
}

void TakeToken(const std::string& token) {
  Debugger::Log("devicetoken:(withheld)");
  // The help desk's slot may be empty; the other receivers get the token regardless.
  if (const auto& helpDesk = Context::HelpShiftManager()) helpDesk->RegisterToken(token);
  PERANLight::logEvent(kDeviceTokenEvent, PiecesOf(token));
  Services::Get<Attribution>().SetUninstallToken(token);
  state->firebaseDeviceToken = token;
}

}  // namespace

void Platform::Init() {
  // Consent comes first because MayReport, used on the next line and again in StartBackend,
  // depends on it.
  InitConsent();
  Services::Get<GameAnalytics>().SetCollectionEnabled(MayReport());
  CheckBackend();
  Module::Init();
  ControlCenter::GetControlCenterInfo();
  // Runs after the module is made, so its components exist by the time a changed app version is
  // broadcast.
  Profile::Init();
  if (!Services::Get<NativePlugin>().init()) PERANHelper::logEvent("TS_AsycTaskNotExist", {"", ""});
}

bool Platform::FinishedCheckFirebase() { return state->finishedCheckFirebase; }
void Platform::SetFinishedCheckFirebase(bool finished) { state->finishedCheckFirebase = finished; }
bool Platform::CheckAndFixedFirebase() { return state->checkAndFixedFirebase; }
void Platform::SetCheckAndFixedFirebase(bool available) { state->checkAndFixedFirebase = available; }

Routine Platform::CoWaitForBackend() {
  while (!FinishedCheckFirebase()) co_await NextFrame{};
}

void Platform::ReleaseBackend() {
  // Only an available backend was started and listened to, so otherwise there is nothing to undo.
  if (!CheckAndFixedFirebase()) return;
  Services::Get<PushMessaging>().OnTokenReceived.Remove(*state);
  Services::Get<MobileBackend>().Release();
}

const std::string& Platform::FirebaseDeviceToken() { return state->firebaseDeviceToken; }

void Platform::OnFIRTokenReceived(std::string token) {
  // The closure owns the token, which therefore outlives this call until the main thread takes it.
  TaskManager::ExecuteOnMainThread([token = std::move(token)] { TakeToken(token); });
}

Ref<PlatformContext> Platform::Info() { return Context::TNPlatform(); }

Object* Platform::Holder() { return Module::Holder(); }

void Platform::SetRecoverPoint(std::string name) {
  // Without a context the name is dropped, not kept for later.
  if (const auto context = Info()) context->recoverPoint = std::move(name);
}

void Platform::BroadcastMessage(std::string_view msg, const Value& param) {
  for (Object* root : engine::World::Roots()) root->BroadcastMessage(msg, param);
}

void Platform::SystemAlert(const std::string& title, const std::string& message,
                           const std::string& positiveButton,
                           const std::optional<std::string>& negativeButton,
                           std::function<void(bool)> callback) {
  NativeInterface::SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

}  // namespace Tarnwick
