/*
 * Listens to the engine log for as long as it lives and keeps the context that goes into its
 * reports.
 */
#pragma once

#include <deque>

#include "engine/prelude.h"
#include "services/crash/crash_reporter.h"
#include "services/event_file.h"

// Writes each report to crashes.jsonl, with the latest breadcrumbs.
class LocalCrashReporter final : public CrashReporter, public Tracked {
 public:
  static constexpr const char* kFileName = "crashes.jsonl";

  LocalCrashReporter();

  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void SetUserId(std::string id) override { keys["user_id"] = std::move(id); }
  void SetCustomKey(std::string key, std::string value) override { keys[key] = std::move(value); }
  void AddBreadcrumb(std::string_view line) override;
  void ReportNonFatal(std::string_view description) override;

  const std::deque<std::string>& Breadcrumbs() const { return breadcrumbs; }
  const std::map<std::string, std::string>& Keys() const { return keys; }

 private:
  void OnLogLine(engine::LogLevel level, std::string_view line);

  EventFile file{kFileName};
  std::map<std::string, std::string> keys;
  std::deque<std::string> breadcrumbs;
  // Gates the reports only; breadcrumbs and keys gather even while it is off.
  bool isCollecting = false;
  // Must stay the last member: it is then built after the others and destroyed before them, so no
  // log line meets a missing field.
  engine::LogSink sink;
};
