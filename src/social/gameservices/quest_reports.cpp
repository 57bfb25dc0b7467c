/*
 * Carries quest and level progress to game services for a signed-in player. ReportQuests picks the
 * quests of a category and passes their keys to ReportProgress, which remembers each success in
 * the preferences.
 */
#include "core/startup/director.h"
#include "meta/quests/quest_manager.h"
#include "platform/core/context.h"
#include "services/gameservices/game_services.h"
#include "services/services.h"
#include "social/gameservices/google_play_popup_handler.h"
#include "social/gameservices/social_info_reporter.h"
#include "social/gameservices/social_platform_context.h"

namespace {

constexpr float kComplete = 100;

bool IsSignedIn() {
  const auto& social = Tarnwick::Context::SocialPlatformBase();
  return social && social->Authenticated();
}

// Needs a registered context; ReportQuests and ReportLeaderboard make sure of one through
// IsSignedIn.
std::string PlatformKey(std::string_view id) {
  return Tarnwick::Context::SocialPlatformBase()->GetSocialKey(id);
}

}  // namespace

void GooglePlayPopupHandler::ReportProgress(const std::string& key) {
  // Built from the quest's own key, not the platform's: "combo" gives "is_achieved_combo". The
  // flag is set on success alone, so a failed report is tried again at the next call.
  const std::string reportedKey = "is_achieved_" + key;
  if (Prefs::GetInt(reportedKey) != 0) return;
  Tarnwick::SocialInfoReporter::ReportProgress(kComplete, PlatformKey(key), [reportedKey](bool isSuccess) {
    if (!isSuccess) return;
    Prefs::SetInt(reportedKey, 1);
    Prefs::Flush();
  });
}

void GooglePlayPopupHandler::ReportLeaderboard() {
  if (!IsSignedIn()) return;
  Services::Get<GameServices>().ReportScore(PlatformKey(SocialPlatformContext::kClearedLevelsBoard),
                                            *Director::levelClearCount, nullptr);
}

// Every reached quest is looked at each time, which is how a failed or missed report is made up for.
void GooglePlayPopupHandler::ReportQuests(std::string_view category) {
  if (!IsSignedIn()) return;
  for (const QuestData& quest : CMR::QuestManager::Instance().Quests(category)) {
    // The presence of the state key decides, whatever its value. A quest without a games key has
    // no achievement to report.
    if (!quest.googlegameskey.empty() && Prefs::HasKey(quest.StateKey()))
      ReportProgress(quest.googlegameskey);
  }
}
