/*
 * Loads the ad units and the interstitial zones, and answers queries about them. GetConfig reads
 * the units from a resource, then takes the zones from the stored preferences, or from a resource
 * when nothing usable is stored or the version has changed. A routine started afterwards fetches
 * newer zones and writes them to the preferences alone, so the list in memory stays the same for
 * the whole run. Zone text is parsed before it is stored, and a failed parse leaves the earlier
 * value in place.
 */
#include "monetisation/ads/configuration.h"

#include "core/tasks/task_manager.h"
#include "engine/storage/resources.h"
#include "monetisation/ads/configuration_text.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/remote_config/remote_config.h"
#include "services/services.h"

namespace Tarnwick::Promotion {
namespace {

constexpr std::string_view kUnitsResource = "adconfig.android";
// The name of the resource with the default zones, and the key of the zones in effect.
constexpr std::string_view kZones = "InterstitialZone";
constexpr const char* kRemoteKey = "adconfig";
constexpr const char* kNetwork = "admob";
constexpr const char* kNoZones = "Configuration.LoadZoneList zone is null or empty!!";

void ReportMalformedResource(const MalformedTable& failure) {
  Debugger::LogError("AdManager.LoadFromJson JsonDeserializationException : " + failure.WithPosition());
}

void StoreRemoteZones(const std::string& source) {
  try {
    // The raw text is stored, to be parsed again at the next start. Parsing it here is the gate:
    // blank text, an empty list or malformed JSON leaves the stored zones untouched.
    if (!ParseZones(source).empty()) Prefs::SetString(kZones, source);
  } catch (const MalformedTable& failure) {
    Debugger::LogError(fmt::format("Configuration JsonDeserializationException : {}", failure.what()));
  }
}

const char* Wording(RemoteConfig::FetchOutcome outcome) {
  if (outcome == RemoteConfig::FetchOutcome::CANCELED) return "Fetch canceled";
  return outcome == RemoteConfig::FetchOutcome::FAULTED ? "Fetch encountered an error"
                                                        : "Fetch completed successfully";
}

// The outcome only words the log line; what happens next depends on the status that the service
// reports.
void OnFetched(RemoteConfig::FetchOutcome outcome) {
  Debugger::Log(fmt::format("{} at Configuration.FetchDataAsync", Wording(outcome)));
  RemoteConfig& remote = Services::Get<RemoteConfig>();
  const RemoteConfig::FetchInfo info = remote.Info();
  if (info.status == RemoteConfig::FetchStatus::PENDING) {
    Debugger::Log("Latest Fetch call still pending.");
  } else if (info.status == RemoteConfig::FetchStatus::SUCCESS) {
    // Fetched values take effect on activation, so this has to come before GetString, which would
    // otherwise read the earlier value.
    remote.ActivateFetched();
    StoreRemoteZones(remote.GetString(kRemoteKey));
    Debugger::Log(fmt::format("Remote data loaded and ready (last fetch time {}).", info.fetchTime.Format()));
  } else if (info.failureReason == RemoteConfig::FailureReason::THROTTLED) {
    Debugger::Log("Fetch throttled until " + info.throttledEndTime.Format());
  } else if (info.failureReason == RemoteConfig::FailureReason::ERROR) {
    Debugger::Log("Fetch failed for unknown reason");
  }
}

Routine CoUpdateZoneListByRemoteConfig() {
  while (!Platform::FinishedCheckFirebase()) co_await NextFrame{};
  // Without a working backend the routine ends here, and the zones already chosen remain in use.
  if (!Platform::CheckAndFixedFirebase()) {
    Debugger::LogError("Could not resolve all backend dependencies: UnavailableOther");
    co_return;
  }
  RemoteConfig& remote = Services::Get<RemoteConfig>();
  remote.SetDefaults({{kRemoteKey, ""}});
  Debugger::Log("Fetching data... at Configuration.FetchDataAsync");
  remote.Fetch(TimeSpan(), OnFetched);
}

}  // namespace

Order::Order(std::string network, std::string_view type, std::optional<std::vector<std::string>> pids,
             std::string key)
    : adNetwork(std::move(network)), primaryKey(std::move(key)), placementID(std::move(pids)) {
  // Accepts the exact name or the number: "VIDEO" and "3" both give VIDEO. NONE needs no place in
  // the list, since adType already starts as NONE and keeps that value when nothing matches.
  for (const AdType known : {AdType::INTERSTITIAL, AdType::BANNER, AdType::VIDEO}) {
    if (type == ToText(known) || text::ParseInt(type) == static_cast<int>(known)) adType = known;
  }
}

std::string ToText(InterstitialZone::WHEN when) {
  constexpr std::array kNames = {"NONE", "IN", "OUT"};
  return kNames.at(static_cast<size_t>(when));
}

std::string InterstitialZone::ToString() const {
  return fmt::format("Zone ({}) When ({}) Interval ({})", Name, ToText(When), Interval);
}

// Empty only when the units' resource is missing. Malformed units still give a configuration, with
// no orders, and its zones are loaded as usual.
std::optional<Configuration> Configuration::GetConfig() {
  const auto source = ResourceJson();
  if (!source) return std::nullopt;
  Configuration configuration = LoadFromJson(*source);
  configuration.UpdateZoneList();
  return configuration;
}

std::optional<std::string> Configuration::ResourceJson() {
  auto source = engine::Resources::TryRead(kUnitsResource);
  if (!source) Debugger::LogError(fmt::format("adconfig not found : {}", kUnitsResource));
  return source;
}

Configuration Configuration::LoadFromJson(const std::string& json) {
  Debugger::Log("json: " + json);
  Configuration configuration;
  try {
    // The assignment happens only after a complete parse, so on failure the order list stays empty
    // and not half filled.
    configuration.order = ParseOrders(json);
  } catch (const MalformedTable& failure) {
    ReportMalformedResource(failure);
  }
  return configuration;
}

// This must run before the profile stores the running version.
void Configuration::UpdateZoneList() {
  // After an update the shipped zones replace the stored ones, including any that came from the
  // remote configuration. Were the running version stored first, the two versions would be equal
  // and the old zones would survive the update.
  if (!Prefs::HasKey(kZones) || GetVersionChanged()) {
    UpdateZoneListByResource();
  } else {
    UpdateZoneListByPrefs();
  }
  // Runs after the zones are chosen, and a failure to start is only logged, so the remote fetch
  // can't cost the game its local list.
  try {
    TaskManager::StartRoutine(CoUpdateZoneListByRemoteConfig());
  } catch (const std::exception& failure) {
    Debugger::LogError(fmt::format("Configuration UpdateZoneListByRemoteConfig {}", failure.what()));
  }
}

bool Configuration::GetVersionChanged() {
  // A missing version counts as 1.0.0, so a first start of bundle 1.0.0 reports no change.
  // UpdateZoneList still turns to the resource then, because no zones are stored.
  return Prefs::GetString(Profile::kCurrentVersionKey, "1.0.0") != NativeInterface::GetBundleVersion();
}

void Configuration::UpdateZoneListByResource() {
  // A missing resource becomes empty text, so one check covers both cases.
  const std::string source = engine::Resources::TryRead(kZones).value_or("");
  if (!Debugger::Assert(!source.empty(), "Configuration.LoadZoneList zonelist is null or empty!!")) return;
  try {
    std::vector<InterstitialZone> zones = ParseZones(source);
    if (!Debugger::Assert(!zones.empty(), kNoZones)) return;
    // Reached only with at least one parsed zone. On the earlier exits both the preferences and
    // zoneList keep what they had, which for a new configuration means no list at all.
    Prefs::SetString(kZones, source);
    zoneList = std::move(zones);
  } catch (const MalformedTable& failure) {
    ReportMalformedResource(failure);
  }
}

// Only a list with zones is stored, so an empty one is damage too. Without a sound list, nor one in the last
// good copy, the resource's takes its place.
void Configuration::UpdateZoneListByPrefs() {
  // The reader returns nothing to reject a text, whether it is malformed or holds no zones.
  auto zones = Prefs::ReadString(kZones, [](std::string_view source) {
    try {
      std::vector<InterstitialZone> read = ParseZones(std::string(source));
      return read.empty() ? std::nullopt : std::optional(std::move(read));
    } catch (const MalformedTable& malformed) {
      Log::Warning("The stored zones are malformed: {}", malformed.what());
      // The type is spelled out because all returns of the lambda must deduce the same type; a
      // bare std::nullopt would not compile.
      return std::optional<std::vector<InterstitialZone>>();
    }
  });
  if (!zones) return UpdateZoneListByResource();
  zoneList = std::move(*zones);
}

// The first match wins, so a later row with the same name and direction has no effect. Asking for
// "resume" with isEnter true finds the row named "resume" with When IN; a row with When NONE is
// never found. The pointer leads into zoneList and dangles once that list is replaced or
// destroyed.
const InterstitialZone* Configuration::GetZoneByCondition(std::string_view zone, bool isEnter) const {
  if (!zoneList) return nullptr;
  const auto when = isEnter ? InterstitialZone::WHEN::IN : InterstitialZone::WHEN::OUT;
  for (const InterstitialZone& rule : *zoneList) {
    if (rule.IsStatusMatch(zone, when)) return &rule;
  }
  return nullptr;
}

bool Configuration::IsMatchCondition(std::string_view zone, bool isEnter) const {
  return GetZoneByCondition(zone, isEnter) != nullptr;
}

// Returns copies in configuration order. IsUsed isn't consulted, so a unit whose key is "none" is
// included and the caller has to check.
std::optional<std::vector<Order>> Configuration::GetOrdersByFilter(
    AdType typeFilter, std::optional<std::string_view> networkFilter) const {
  std::vector<Order> matches;
  std::ranges::copy_if(order, std::back_inserter(matches), [&](const Order& unit) {
    // Without a network filter, units of every network qualify.
    return unit.adType == typeFilter && (!networkFilter || unit.adNetwork == *networkFilter);
  });
  return matches.empty() ? std::nullopt : std::optional(matches);
}

std::string Configuration::Validate() const {
  if (!zoneList) return "Error: zoneList is null";
  // Units of type NONE are passed over, so a row with an unknown type doesn't fail the check,
  // whatever its network.
  const bool hasStranger = std::ranges::any_of(
      order, [](const Order& unit) { return unit.adType != AdType::NONE && unit.adNetwork != kNetwork; });
  return hasStranger ? fmt::format("Error: {} is not exist!", kNetwork) : "success";
}

}  // namespace Tarnwick::Promotion
