/*
 * Settles the start date of a feature on the first question and stores it, so a later change of
 * days has no effect where a date is stored.
 */
#include "core/util/incremental_update.h"

#include <climits>

#include "platform/core/platform_context.h"
#include "platform/tools/tn_tool.h"

int IncrementalUpdate::GetSeedIdx(int range) {
  return TNCommon::TNTool::GetUniqueIndex(range == 0 ? INT_MAX : std::abs(range));
}

bool IncrementalUpdate::IsActive(std::string_view featureId, int days) {
  const DateTime today = Clock::UtcNow().Date();
  std::optional<DateTime> start = Prefs::GetDate(featureId);
  if (!start) {
    // Without an install date the player counts as new. For the others, 7 days give a delay of 0
    // to 6.
    const bool isInstalledToday =
        Prefs::GetDate(PlatformContext::kInstalledKey).value_or(today).Date() == today;
    start = Clock::Now().AddDays(isInstalledToday ? 0 : GetSeedIdx(days));
    Prefs::SetString(featureId, start->Format());
  }
  return start->Date() <= today;
}
