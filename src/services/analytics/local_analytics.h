/*
 * Holds the user's id and properties in one map and copies it into every event written while
 * collection is on.
 */
#pragma once

#include <map>

#include "services/analytics/analytics.h"

// Writes each event to analytics.jsonl, with the user's id and properties as its context.
class LocalAnalytics final : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  void LogEvent(std::string_view name, const EventFields& params) override {
    if (isCollecting) file.Append(name, params, {user.begin(), user.end()});
  }
  // The id lives among the properties, so a property named "user_id" would replace it.
  void SetUserId(std::string id) override { user["user_id"] = std::move(id); }
  void SetUserProperty(std::string name, std::string value) override { user[name] = std::move(value); }
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }

  const std::map<std::string, std::string>& User() const { return user; }

 private:
  EventFile file{kFileName};
  std::map<std::string, std::string> user;
  bool isCollecting = true;
};
