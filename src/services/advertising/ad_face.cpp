/*
 * Runs one house ad from opening to closing and tells its reporter about each stage. A rewarded ad
 * also starts a clip, whose end brings the reward.
 */
#include "services/advertising/ad_face.h"

#include <cmath>

#include "engine/text/label.h"

const ClassTable& AdFace::Class() const {
  static const ClassTable table =
      Describe<AdFace>("AdFace", Face::Class()).Message("OnClickAd", &AdFace::OnClickAd);
  return table;
}

void AdFace::Play(int creative, bool isRewarded, Reporter reporter) {
  report = std::move(reporter);
  // The remainder wraps the number: with three creatives, 4 shows index 1. The list must not be
  // empty, or this divides by zero.
  creatives[creative % creatives.size()]->SetActive(true);
  report(Ad::Report::OPENING);
  if (isRewarded) StartRoutine(CoClip());
}

// Counts the time of frames, so that a minimised window does not watch the clip for the player.
Routine AdFace::CoClip() {
  clipRunning->SetActive(true);
  for (float time = 0; time < kClipSeconds; time += Clock::UnscaledDeltaTime()) {
    // Rounded up, so 4.7 seconds left reads "5" and the count never shows 0.
    secondsLeft->SetText(std::to_string(std::lround(std::ceil(kClipSeconds - time))));
    showProgress(time / kClipSeconds);
    co_await NextFrame{};
  }
  clipRunning->SetActive(false);
  clipEnded->SetActive(true);
  report(Ad::Report::REWARDED);
  report(Ad::Report::COMPLETED);
}

void AdFace::OnClickAd() {
  clickAnswer->SetActive(true);
  report(Ad::Report::LEAVING_APPLICATION);
}

void AdFace::OnClosed() {
  if (report) report(Ad::Report::CLOSED);
}
