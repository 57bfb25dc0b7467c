/*
 * Passes alarms to the notification service and cancels them there by index. Failures end in the
 * log and are not returned, so Alarm keeps its own list whatever the device answers.
 */
#include "platform/alarm/alarm_android.h"

#include "services/notifications/notifications.h"
#include "services/services.h"

namespace Tarnwick {
namespace {

void Cancel(const std::vector<Alarm::Entry>& entries, std::string_view failureHeading) {
  int failures = 0;
  for (const Alarm::Entry& entry : entries) {
    // A refusal is counted and the loop goes on, so one failure does not keep the remaining alarms
    // from being cancelled.
    if (!Services::Get<Notifications>().unregistNotification(entry.index)) ++failures;
  }
  if (failures > 0) Log::Info("{}{}", failureHeading, failures);
}

}  // namespace

void AlarmAndroid::Register(int index, const std::string& title, const std::string& message, DateTime date,
                            bool isSoundEnabled) {
  // The service takes the message before the title, the reverse of this method's own order.
  if (!Services::Get<Notifications>().registNotification(message, title, date.Format(), isSoundEnabled,
                                                         index)) {
    Log::Info("AlarmRegister Fail");
  }
}

// The index goes unused, because the caller has already narrowed the entries down to it.
void AlarmAndroid::Unregister(const std::vector<Alarm::Entry>& entries, int) {
  Cancel(entries, "AlarmUnregister failCnt : ");
}

void AlarmAndroid::AllUnregister(const std::vector<Alarm::Entry>& entries) {
  Cancel(entries, "AllUnregister failCnt : ");
}

}  // namespace Tarnwick
