/*
 * Reports a player's return on chosen days to both the analytics front and the attribution client,
 * with one flag per day in Prefs to prevent repeats.
 */
#include "social/analytics/firebase_event.h"

#include "platform/core/profile.h"
#include "social/analytics/peran_helper.h"
#include "social/attribution/attribution_client.h"

void FirebaseEvent::RetentionEvent(const std::vector<int>& daysToCheck) {
  // Counts calendar dates, not spans of 24 hours: an install at 23:50 is one day old at 00:10.
  const int day = (Clock::Today() - Tarnwick::Profile::InstallTime().Date()).WholeDays();
  const std::string flag = text::Fill("RE_D{0}", day);
  if (std::ranges::count(daysToCheck, day) == 0 || Prefs::GetInt(flag) != 0) return;
  // Stored and flushed before sending, so a crash in between loses the report instead of repeating
  // it. Day 3 uses "RE_D3", "fb_d3" and "ap_d3".
  Prefs::SetInt(flag, 1);
  Prefs::Flush();

  const std::string event = text::Fill("fb_d{0}", day);
  PERANHelper::logEvent(event);
  Log::Info("RetentionEvent Log :{}", event);
  const std::string richEvent = text::Fill("ap_d{0}", day);
  AttributionClient::SendRichEvent(richEvent, {{richEvent, "1"}});
}
