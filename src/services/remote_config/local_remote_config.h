#pragma once

#include "engine/base/ref.h"
#include "services/remote_config/remote_config.h"

// Fetches from remote_config.json in the data folder: a JSON object, in which a member that is not a text
// stands for its own JSON. Without the file nothing is published. A fetch fails while the device is offline.
class LocalRemoteConfig final : public RemoteConfig, public engine::Tracked {
 public:
  static constexpr const char* kFileName = "remote_config.json";

  void SetDefaults(Values values) override;
  void Fetch(engine::TimeSpan cacheExpiry, std::function<void(FetchOutcome)> done) override;
  FetchInfo Info() const override { return info; }
  void ActivateFetched() override { active = fetched; }
  std::string GetString(const std::string& key) const override;

  // Refuses every fetch until that time, in UTC.
  void ThrottleUntil(engine::DateTime end) { info.throttledEndTime = end; }

 private:
  FailureReason Refresh(engine::TimeSpan cacheExpiry);

  Values defaults, fetched, active;
  FetchInfo info;
};
