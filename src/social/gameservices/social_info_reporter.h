#pragma once

#include "engine/prelude.h"

namespace Tarnwick {

// Sends scores and achievement progress to game services. A report that fails, or that finds the player
// signed out, waits in the preferences until one for the same key succeeds.
class SocialInfoReporter {
 public:
  using Callback = std::function<void(bool)>;

  static void ReportScore(int64_t score, const std::string& key, Callback callback);
  static void ReportProgress(float progress, const std::string& id, Callback callback);

  // These send what waits under the records' own ids.
  static void SyncLeaderBoard();
  static void SyncAchievements();
};

}  // namespace Tarnwick
