#include "social/analytics/play_session.h"

#include <limits>

#include "platform/core/profile.h"

namespace {

PerRun<bool> hasEnded;

int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace

void PlaySession::Begin() {
  // The clock runs on behind a service's screen, but that is no time of play.
  if (std::exchange(*hasEnded, false)) Tarnwick::Profile::UpdateExtraDailySessionTime();
}

void PlaySession::End() {
  using Tarnwick::Profile;
  if (std::exchange(*hasEnded, true)) return;
  // Reading the daily time brings the stored one up to date.
  Profile::DailySessionTime();
  Profile::SetAccumSessionTime(Profile::AccumSessionTime());
  Profile::SetAccumSessionCount(OneMore(Profile::AccumSessionCount()));
  Profile::SetDailySessionCount(OneMore(Profile::DailySessionCount()));
}
