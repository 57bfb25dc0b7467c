#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/time/date_time.h"

// The mobile backend's remote configuration: texts by key, which count once they are fetched and activated.
class RemoteConfig {
 public:
  enum class FetchOutcome { COMPLETED, CANCELED, FAULTED };
  enum class FetchStatus { PENDING, SUCCESS, FAILURE };
  enum class FailureReason { NONE, THROTTLED, ERROR };

  struct FetchInfo {
    FetchStatus status = FetchStatus::PENDING;
    FailureReason failureReason = FailureReason::NONE;
    // Both in UTC.
    engine::DateTime fetchTime, throttledEndTime;
  };

  using Values = std::map<std::string, std::string>;

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(Values defaults) = 0;
  // Values younger than `cacheExpiry` are not fetched again. `done` is called later, on the main thread.
  virtual void Fetch(engine::TimeSpan cacheExpiry, std::function<void(FetchOutcome)> done) = 0;
  // Of the last fetch.
  virtual FetchInfo Info() const = 0;
  virtual void ActivateFetched() = 0;
  // The activated value, else the default, else the empty text.
  virtual std::string GetString(const std::string& key) const = 0;
};
