/*
 * Sends a value or keeps it for later. ReportScore and ReportProgress both go through Report,
 * which stores the value under a prefixed key if it cannot be delivered and deletes that key on
 * success. The Sync methods walk through the context's records and feed what is stored back into
 * the same two methods.
 */
#include "social/gameservices/social_info_reporter.h"

#include "core/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "services/gameservices/game_services.h"
#include "services/services.h"
#include "social/gameservices/social_platform_context.h"

namespace Tarnwick {
namespace {

using Callback = SocialInfoReporter::Callback;

constexpr const char* kPendingScorePrefix = "sync_lb_";
constexpr const char* kPendingProgressPrefix = "sync_ac_";

GameServices& Service() { return Services::Get<GameServices>(); }

// Puts the answer off by a frame, so that the callback does not run before the reporting call has
// returned.
void FailNextFrame(Callback callback) {
  TaskManager::DoNextFrame([callback = std::move(callback)] { Platform::SafeCallback(callback, false); });
}

// There is one slot for a key, so a later value replaces the one that waits.
void KeepPending(const std::string& pendingKey, float value) {
  Prefs::SetFloat(pendingKey, value);
  Prefs::Flush();
}

// Signed out, a score of 1200 for "b1" is stored as "sync_lb_b1"; once a report for "b1" succeeds,
// the entry is deleted. The preferences are updated before the callback runs, so it sees the new
// state.
void Report(const std::string& pendingKey, float value, Callback callback,
            const std::function<void(GameServices::Answer)>& send) {
  if (!Service().IsSignedIn()) {
    KeepPending(pendingKey, value);
    return FailNextFrame(std::move(callback));
  }
  // Captures copies, since the answer may come after Report has returned.
  send([=](bool isSuccess) {
    isSuccess ? Prefs::DeleteKey(pendingKey) : KeepPending(pendingKey, value);
    Platform::SafeCallback(callback, isSuccess);
  });
}

Callback LogOutcome(std::string heading) {
  return [heading = std::move(heading)](bool isSuccess) {
    Log::Info("{}{}", heading, isSuccess ? " Success." : " Fail.");
  };
}

}  // namespace

void SocialInfoReporter::ReportScore(int64_t score, const std::string& key, Callback callback) {
  // An empty key is turned away before the prefix is added, so nothing is stored under the bare
  // prefix.
  if (!Debugger::Assert(!key.empty(), "SocialInfoReporter.ReportScore key not set")) {
    return FailNextFrame(std::move(callback));
  }
  // The lambda may capture by reference because Report calls it before returning, if at all.
  Report(kPendingScorePrefix + key, static_cast<float>(score), std::move(callback),
         [&](GameServices::Answer answer) { Service().ReportScore(key, score, std::move(answer)); });
}

void SocialInfoReporter::ReportProgress(float progress, const std::string& id, Callback callback) {
  if (!Debugger::Assert(!id.empty(), "SocialInfoReporter.ReportProgress id not set")) {
    return FailNextFrame(std::move(callback));
  }
  Report(kPendingProgressPrefix + id, progress, std::move(callback),
         [&](GameServices::Answer answer) { Service().ReportProgress(id, progress, std::move(answer)); });
}

void SocialInfoReporter::SyncLeaderBoard() {
  Debugger::Assert(Service().IsSignedIn(), "SocialInfoReporter.SyncLeaderBoard fail : not authenticated");
  for (const auto& board : Context::SocialPlatformBase()->leaderboards) {
    const std::string pendingKey = kPendingScorePrefix + board.id;
    if (!Prefs::HasKey(pendingKey)) continue;
    // The preferences hold a float, so the score is rounded back to a whole number. The entry is
    // not deleted here; Report does that on success and keeps the value on failure.
    ReportScore(std::llround(Prefs::GetFloat(pendingKey)), board.id,
                LogOutcome("LeaderBoard Report " + pendingKey));
  }
}

void SocialInfoReporter::SyncAchievements() {
  Debugger::Assert(Service().IsSignedIn(), "SocialInfoReporter.SyncAchievements fail : not authenticated");
  for (const auto& achievement : Context::SocialPlatformBase()->achievements) {
    const std::string pendingKey = kPendingProgressPrefix + achievement.id;
    if (!Prefs::HasKey(pendingKey)) continue;
    // Goes through the normal reporting path as well, so progress that fails again stays stored.
    ReportProgress(Prefs::GetFloat(pendingKey), achievement.id,
                   LogOutcome("Achievement Progress " + pendingKey));
  }
}

}  // namespace Tarnwick
