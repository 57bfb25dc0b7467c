// The session clocks and counters of Tarnwick::Profile.

#include <deque>
#include <numeric>

#include "platform/core/profile.h"
#include "platform/native/native_interface.h"

namespace Tarnwick {
namespace {

// Time and count have separate date keys, so reading one on a new day does not hide the change
// from the other.
constexpr const char* kDailyTimeDateKey = "DailySessionDate";
constexpr const char* kDailyTimeKey = "DailySessionTime";
constexpr const char* kDailyCountDateKey = "DailySessionCountDate";
constexpr const char* kDailyCountKey = "DailySessionCount";
constexpr const char* kAccumTimeKey = "AccumSessionTime";
constexpr const char* kAccumCountKey = "AccumSessionCount";
constexpr size_t kMaxFpsSamples = 120;

struct State {
  double sessionStartTime = 0;
  // The stored daily time counts up to here.
  double extraDailySessionTime = 0;
  // Oldest sample first; it holds at most kMaxFpsSamples once UpdateFPSHistory has returned.
  std::deque<float> fpsHistory;
};
PerRun<State> state;

// Subtracts as double and narrows only the difference, which keeps short spans exact late in a
// long run.
float SecondsSince(double time) { return static_cast<float>(Clock::Time() - time); }

// Stores today's UTC date under the key, and tells whether that is a change.
bool BeginsNewDay(std::string_view dateKey) {
  const std::string today = Clock::UtcNow().Format("yyyy-MM-dd");
  // Any difference counts, so a clock set back to an earlier date begins a new day too. A second
  // call on the same day returns false.
  if (Prefs::GetString(dateKey) == today) return false;
  Prefs::SetString(dateKey, today);
  return true;
}

}  // namespace

void Profile::UpdateSessionStartTime() { state->sessionStartTime = Clock::Time(); }
void Profile::UpdateExtraDailySessionTime() { state->extraDailySessionTime = Clock::Time(); }
float Profile::ElapseTime() { return SecondsSince(state->sessionStartTime); }

float Profile::DailySessionTime() {
  // The date check stands first because it also stores the date; behind the other test it could be
  // skipped.
  const bool startsAfresh = BeginsNewDay(kDailyTimeDateKey) || !Prefs::HasKey(kDailyTimeKey);
  const float total = startsAfresh
                          ? ElapseTime()
                          : Prefs::GetFloat(kDailyTimeKey) + SecondsSince(state->extraDailySessionTime);
  Prefs::SetFloat(kDailyTimeKey, total);
  Prefs::Flush();
  // Moves the mark so that no second is added twice. With 100 stored, the mark at 50 and the clock
  // at 80, the total is 130 and the mark becomes 80; a read at 90 then adds only 10.
  UpdateExtraDailySessionTime();
  return total;
}

int Profile::DailySessionCount() {
  // The reset happens on reading, so the stored count may belong to an earlier day until then.
  if (BeginsNewDay(kDailyCountDateKey)) SetDailySessionCount(0);
  return Prefs::GetInt(kDailyCountKey);
}

void Profile::SetDailySessionCount(int count) {
  // Leaves the date alone. Read the count before setting it, or the first read of a new day will
  // reset the value just set.
  Prefs::SetInt(kDailyCountKey, count);
  Prefs::Flush();
}

// Adds the running session without storing the sum, so repeated reads do not inflate the stored
// total.
float Profile::AccumSessionTime() { return Prefs::GetFloat(kAccumTimeKey) + ElapseTime(); }

void Profile::SetAccumSessionTime(float seconds) {
  Prefs::SetFloat(kAccumTimeKey, seconds);
  Prefs::Flush();
}

int Profile::AccumSessionCount() { return Prefs::GetInt(kAccumCountKey); }

void Profile::SetAccumSessionCount(int count) {
  Prefs::SetInt(kAccumCountKey, count);
  Prefs::Flush();
}

float Profile::UsedMemory() { return NativeInterface::GetUsedMemoryByMegabytes(); }

float Profile::FPS() {
  const std::deque<float>& samples = state->fpsHistory;
  // Avoids a division by zero before the first sample.
  if (samples.empty()) return 0;
  return std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
}

void Profile::UpdateFPSHistory(float fps) {
  state->fpsHistory.push_back(fps);
  // One sample enters per call, so dropping one is enough to hold the limit.
  if (state->fpsHistory.size() > kMaxFpsSamples) state->fpsHistory.pop_front();
}

}  // namespace Tarnwick
