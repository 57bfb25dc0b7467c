/*
 * Keeps the user level and the installation's identity in a per-run cache backed by the
 * preferences. A getter typically looks in the cache, then in the preferences, and finally makes a
 * value and stores it. Entry goes through Current, which loads the stored level at first use and
 * so applies the logging switch before other work. Setting a level updates cache, preferences and
 * logger together. Init forces the identity into being, compares the stored app version with the
 * running one and starts the clocks defined beside the session counters.
 */
#include "platform/core/profile.h"

#include "engine/objects/templates.h"
#include "engine/objects/world.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/http/url_escape.h"
#include "services/services.h"

namespace Tarnwick {
namespace {

constexpr const char* kUserLvKey = "Profile.userLv";
constexpr const char* kUuidKey = "UUID";
constexpr const char* kInstallVersionKey = "InstallVersion";
constexpr const char* kInstallTimeKey = "InstallTime";
constexpr const char* kLastStageKey = "PERAN.LastStage";
constexpr const char* kBackendLastStageKey = "FirebaseAnalytics.LastStage";
constexpr const char* kReportTimeKey = "UserStaticsReportTime";
constexpr const char* kIntegrityKey = "UserStatics.ICK";
constexpr std::string_view kUtcMark = " GMT";

struct State {
  // Empty until the stored level has been loaded, which is how Current recognises its first use.
  std::optional<int32_t> userLv;
  std::string uuid, adid, installVersion;
  // In UTC: a local time is ambiguous for an hour each autumn.
  std::optional<DateTime> installTime;
  bool isVersionChanged = false;
  std::string oldVersion, currentVersion;
};
PerRun<State> state;

// At first use, the level of the last run comes into force; the control centre answers only later.
State& Current() {
  if (!state->userLv) {
    // Set before the call below, because SetUserLv and the switches it reads come back through
    // Current and would otherwise recurse without end.
    state->userLv = Profile::DEFAULT_USER_LV;
    Profile::SetUserLv(Prefs::GetInt(kUserLvKey, Profile::DEFAULT_USER_LV));
  }
  return *state;
}

void Store(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
  // Flushed at once, so the value does not wait for a later write to reach storage.
  Prefs::Flush();
}

void StartAutomationServer() {
  // Looks for an existing server first, since SetUserLv can run many times with the test switch
  // on.
  if (engine::World::Find(Profile::kAutomationServer)) return;
  if (Object* server = engine::Templates::Instantiate(Profile::kAutomationServer)) server->KeepAcrossScenes();
}

std::optional<DateTime> StoredInstallTime() {
  return Prefs::ReadString(kInstallTimeKey, [](std::string_view escaped) -> std::optional<DateTime> {
    const std::string stored = UnescapeUrl(escaped);
    const auto time = DateTime::Parse(stored.substr(0, stored.rfind(kUtcMark)));
    // The time must format back to exactly the stored text. A text without the mark still gets
    // parsed, as substr then takes the whole of it, but fails here because the mark is appended
    // for the comparison.
    if (time && time->Format().append(kUtcMark) == stored) return time;
    return std::nullopt;
  });
}

void SetInstallTimeUtc(DateTime time) {
  // The cache is filled first: InstallTimeStr below asks InstallTimeUtc, which would call back
  // into this function if it were still empty.
  Current().installTime = time;
  Debugger::Log("Profile.InstallTime is set to " + time.ToLocal().Format());
  Store(kInstallTimeKey, Profile::InstallTimeStr());
}

DateTime InstallTimeUtc() {
  if (!Current().installTime) state->installTime = StoredInstallTime();
  // Missing or rejected text makes the present moment the install time, and stores it.
  if (!state->installTime) SetInstallTimeUtc(Clock::UtcNow());
  return *state->installTime;
}

}  // namespace

void Profile::Init() {
  UUID();
  InstallTimeUtc();
  CheckCurrentVersion();
  UpdateSessionStartTime();
  UpdateExtraDailySessionTime();
}

int32_t Profile::UserLv() { return *Current().userLv; }

void Profile::SetUserLv(int32_t lv) {
  if (lv <= 0) {
    Debugger::LogError(fmt::format("Profile.SetUserLv out of range set to default : {}", lv));
    // The switches are bits below the sign bit, so a valid level is positive. The default is 4 <<
    // 8 = 1024: no switch set, and an ad frequency of 4 quarters, or 1.
    lv = DEFAULT_USER_LV;
  }
  Current().userLv = lv;
  Prefs::SetInt(kUserLvKey, lv);
  // The switch is read from the new level and applied before the next line, so that line already
  // obeys it.
  Debugger::SetEnableLocalLog(IsLogLocal());
  Debugger::Log(fmt::format("Profile.SetUserLv: {}  {}", lv, ToString()));
  if (IsAdTest()) StartAutomationServer();
}

std::string Profile::ToString() {
  using text::ToText;
  return fmt::format("SU({}) LL({}) LR({}) EC({}) AT({}) DA({}) EI({}) IW({}) FQ({})", ToText(IsSuperUser()),
                     ToText(IsLogLocal()), ToText(IsLogRemote()), ToText(IsEnableCheat()), ToText(IsAdTest()),
                     ToText(IsDummyAD()), ToText(IsEchoInput()), ToText(IsIapWhale()), ToText(AdFrequency()));
}

std::string Profile::UUID() {
  if (Current().uuid.empty()) state->uuid = Prefs::GetString(kUuidKey);
  // The new identifier is cached and stored in one step, so later runs return the same one.
  if (state->uuid.empty()) Store(kUuidKey, state->uuid = Services::Get<Device>().NewGuid() + "_GUID");
  return state->uuid;
}

std::string Profile::ADID() {
  if (Current().adid.empty()) state->adid = NativeInterface::StaticAdvertiserIdentifier();
  if (state->adid.empty()) {
    // The fallback lasts for this run only. It is not stored, so the next run asks the system
    // again.
    state->adid = UUID();
    Debugger::LogWarning("Profile.ADID not found using UUID");
  }
  return state->adid;
}

std::string Profile::InstallVersion() {
  if (Current().installVersion.empty()) state->installVersion = Prefs::GetString(kInstallVersionKey);
  // Without a stored value, the version running at the first call is taken as the installed one.
  if (state->installVersion.empty()) SetInstallVersion(NativeInterface::GetBundleVersion());
  return state->installVersion;
}

void Profile::SetInstallVersion(std::string version) {
  Store(kInstallVersionKey, Current().installVersion = std::move(version));
}

void Profile::CheckCurrentVersion() {
  // Must be read before the running version overwrites the key below. A first start falls back to
  // the install version, which is then the running one, so it does not count as a change.
  const std::string before = Prefs::GetString(kCurrentVersionKey, InstallVersion());
  const std::string running = NativeInterface::GetBundleVersion();
  // Both versions are in place before the broadcast, so a receiver can ask for them.
  state->oldVersion = before;
  state->currentVersion = running;
  if (before != running) {
    Debugger::Log(fmt::format("Profile.OnAppVersionChanged {} => {}", before, running));
    Platform::BroadcastMessage("OnAppVersionChanged", std::vector{before, running});
    state->isVersionChanged = true;
  }
  Prefs::SetString(kCurrentVersionKey, running);
}

bool Profile::IsVersionChanged() { return Current().isVersionChanged; }
std::string Profile::OldVersion() { return Current().oldVersion; }
std::string Profile::CurrentVersion() { return Current().currentVersion; }

DateTime Profile::InstallTime() { return InstallTimeUtc().ToLocal(); }
void Profile::SetInstallTime(DateTime localTime) { SetInstallTimeUtc(localTime.ToUtc()); }
// StoredInstallTime undoes exactly this form; a change of format or mark here must be made there
// too, or stored times are rejected.
std::string Profile::InstallTimeStr() { return EscapeUrl(InstallTimeUtc().Format().append(kUtcMark)); }

int16_t Profile::DaysAfterInstall() {
  // Counts from midnight UTC of the install day, not from the hour. Installed at 23:30 and asked
  // at 00:10 the next day, 24 hours and 10 minutes have passed since that midnight, which gives 1.
  return static_cast<int16_t>((Clock::UtcNow() - InstallTimeUtc().Date()).WholeDays());
}

std::string Profile::LastStageName() { return Prefs::GetString(kLastStageKey, "initial"); }

void Profile::SetLastStageName(std::string_view name) {
  Prefs::SetString(kLastStageKey, name);
  // The flush inside Store covers the key written just above as well.
  Store(kBackendLastStageKey, name);
}

bool Profile::IsServerReportDate() {
  const std::optional<DateTime> due = Prefs::GetDate(kReportTimeKey);
  // With no readable date a report is due at once.
  return !due || Clock::Now() > *due;
}

std::string Profile::IntegrityCheckKey() { return Prefs::GetString(kIntegrityKey); }
void Profile::SetIntegrityCheckKey(std::string_view key) { Store(kIntegrityKey, key); }

}  // namespace Tarnwick
