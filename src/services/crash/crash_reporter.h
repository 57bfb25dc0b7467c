#pragma once

#include <string>
#include <string_view>

// The mobile backend's crash reporter. While it collects, it also takes every exception record of the engine
// log as a non-fatal report.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(std::string id) = 0;
  virtual void SetCustomKey(std::string key, std::string value) = 0;
  // A line that goes with later reports.
  virtual void AddBreadcrumb(std::string_view line) = 0;
  virtual void ReportNonFatal(std::string_view description) = 0;
};
