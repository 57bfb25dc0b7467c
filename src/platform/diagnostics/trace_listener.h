#pragma once

#include <exception>

#include "engine/prelude.h"

namespace Tarnwick::Diagnostics {

// Connects the process to the crash reporter, once a run: it identifies the user and hooks the failures that
// nobody catches. Its filters thin out floods of log records.
class TraceListener {
 public:
  using Table = std::map<std::string, std::string>;

  enum class FilterType { Duration, Duplicate };

  struct EventLog {
    std::string condition, stacktrace, type;
    // In real seconds since the start; it does not count when records are compared.
    float tick = static_cast<float>(Clock::RealTime());

    bool operator==(const EventLog& other) const;
    std::string ToString() const;
  };

  // Lets `count` records, or copies of one record, pass in `time` seconds. A count of 0 only sets the age
  // at which records are forgotten.
  struct Filter {
    FilterType type;
    float time;
    int count;

    bool IsFiltered(const std::vector<EventLog>& queue, const EventLog& record) const;
    void Prune(std::vector<EventLog>& queue) const;
  };

  static bool IsInitialized();
  static void Init(const Table& table);
  // What is known of this run; nothing before Init.
  static const std::optional<Table>& DefaultTable();
  static void AddDefaultTable(const std::string& key, const std::string& value);

  static void OnLogCallbackHandler(std::string_view condition, std::string_view stackTrace,
                                   engine::LogLevel type);
  static void OnUnresolvedExceptionHandler(const std::exception_ptr& failure);
  static void ReportCrashlyticsNonFatal(const std::exception& failure);

  // The trimmed texts before and after the first delimiter; without one, "Exception" and the message.
  static std::array<std::string, 2> GetMessageParts(std::string_view message, char delim);
  // Queues the record unless a filter holds it back.
  static bool FilterPolicyAdd(const EventLog& record);
  static void FilterPolicyRemove();
  static const std::vector<EventLog>& QueueMsg();

 private:
  static Routine CoInitCrashlytics();
};

}  // namespace Tarnwick::Diagnostics
