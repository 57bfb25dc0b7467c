/*
 * Moves configuration values through three maps: defaults, fetched and active. Fetch posts its
 * work, in which Refresh decides whether to read the published file and replaces the fetched
 * values on success. GetString sees them only after ActivateFetched has copied them to the active
 * map.
 */
#include "services/remote_config/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/prelude.h"
#include "engine/runtime/application.h"
#include "services/device/device.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

std::optional<RemoteConfig::Values> ReadPublished() {
  const auto file = Settings::Current().dataDir / LocalRemoteConfig::kFileName;
  RemoteConfig::Values values;
  // A missing file is a successful fetch of no values, while content that is not a JSON object
  // gives nullopt and fails the fetch.
  if (DataFolderOf(file).Find(file.filename()) == engine::files::Found::NOTHING) return values;

  const auto json = engine::ParseJson(ReadOwnerFile(file).value_or(""), false);
  if (!json.is_object()) return std::nullopt;
  for (const auto& [key, value] : json.items()) {
    // A text is taken without its quotes; the number 5 becomes "5" and true becomes "true".
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

// Several parts of the game have defaults, so these add to the earlier ones.
void LocalRemoteConfig::SetDefaults(Values values) {
  // merge keeps keys that are already there, so the newer default wins: a=2 merged with a=1, b=1
  // gives a=2, b=1.
  values.merge(defaults);
  defaults = std::move(values);
}

void LocalRemoteConfig::Fetch(TimeSpan cacheExpiry, std::function<void(FetchOutcome)> done) {
  info.status = FetchStatus::PENDING;
  engine::Application::Post([this, self = Ref(this), cacheExpiry, done] {
    if (!self) return;
    info.failureReason = Refresh(cacheExpiry);
    const bool hasSucceeded = info.failureReason == FailureReason::NONE;
    info.status = hasSucceeded ? FetchStatus::SUCCESS : FetchStatus::FAILURE;
    if (done) done(hasSucceeded ? FetchOutcome::COMPLETED : FetchOutcome::FAULTED);
  });
}

RemoteConfig::FailureReason LocalRemoteConfig::Refresh(TimeSpan cacheExpiry) {
  const DateTime now = Clock::UtcNow();
  // Fresh values count as success even while throttled, because this comes first. With an expiry
  // of one hour, a fetch at 12:00 still serves 12:59 but not 13:00. If the clock was set back
  // before the last fetch, its age means nothing and the values are not taken as fresh.
  if (now >= info.fetchTime && now - info.fetchTime < cacheExpiry) return FailureReason::NONE;
  if (now < info.throttledEndTime) return FailureReason::THROTTLED;
  auto published = Services::Get<Device>().IsOnline() ? ReadPublished() : std::nullopt;
  if (!published) return FailureReason::ERROR;
  fetched = std::move(*published);
  info.fetchTime = now;
  return FailureReason::NONE;
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
  // An active empty text still hides the default.
  if (active.contains(key)) return active.at(key);
  return defaults.contains(key) ? defaults.at(key) : "";
}
