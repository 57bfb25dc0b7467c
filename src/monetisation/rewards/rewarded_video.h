#pragma once

#include "engine/prelude.h"

// A screen's offer of a reward for watching a video, with the reports that belong to it:
//
//   constexpr RewardedVideo kVideo{"Ready", "READY"};
//   button->SetActive(kVideo.Offer());
//   kVideo.Show(*this, [this] { Grant("ticket", 1, "video"); kVideo.LogReceive(); });
struct RewardedVideo {
  // The player qualifies (CommonFunc::CheckReward) and a video is loaded.
  bool IsAvailable() const;
  // IsAvailable, which is reported as an impression when it holds.
  bool Offer() const;
  // Answers a press: the click sound, the lock, the video and its reports. One of the two actions runs
  // when the video has closed, unless the owner is gone; then the lock is lifted.
  void Show(const Tracked& owner, Action onEarned, Action onFailed = nullptr) const;

  void LogImpression() const;
  // For when the reward is in the wallet.
  void LogReceive() const;

  // The screen's name in the reports.
  std::string_view where;
  // For an offer that rests for the day once the player has paid there.
  std::string_view place;
};
