/*
 * Collects breadcrumbs and writes them with each non-fatal report, including those made from
 * exception lines of the log.
 */
#include "services/crash/local_crash_reporter.h"

#include "engine/runtime/application.h"

namespace {

constexpr size_t kMaxBreadcrumbs = 64;

}  // namespace

LocalCrashReporter::LocalCrashReporter() : sink(std::bind_front(&LocalCrashReporter::OnLogLine, this)) {}

void LocalCrashReporter::AddBreadcrumb(std::string_view line) {
  // The 65th line pushes out the oldest.
  if (breadcrumbs.size() == kMaxBreadcrumbs) breadcrumbs.pop_front();
  // Reports join the breadcrumbs with line breaks, so each must be a single line.
  breadcrumbs.push_back(text::Replace(line, "\n", " "));
}

void LocalCrashReporter::ReportNonFatal(std::string_view description) {
  if (!isCollecting) return;
  file.Append("non_fatal",
              {{"description", std::string(description)},
               {"breadcrumbs", text::Join({breadcrumbs.begin(), breadcrumbs.end()}, "\n")}},
              {keys.begin(), keys.end()});
}

// The line may come from any thread.
void LocalCrashReporter::OnLogLine(engine::LogLevel level, std::string_view line) {
  if (level != engine::LogLevel::EXCEPTION) return;
  // Posted, so that breadcrumbs and keys are not read on the logging thread. The line is copied
  // because the view may not last.
  engine::Application::Post([self = Ref(this), description = std::string(line)] {
    if (self) self->ReportNonFatal(description);
  });
}
