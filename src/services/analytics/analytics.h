#pragma once

#include "services/event_file.h"

// The mobile backend's analytics.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(std::string_view name, const EventFields& params) = 0;
  virtual void SetUserId(std::string id) = 0;
  virtual void SetUserProperty(std::string name, std::string value) = 0;
  // While it is off, events are dropped.
  virtual void SetCollectionEnabled(bool enabled) = 0;
};
