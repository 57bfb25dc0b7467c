#include "social/gameservices/google_play_popup_handler.h"

#include "core/startup/director.h"
#include "meta/quests/quest_manager.h"
#include "services/gameservices/game_services.h"
#include "services/services.h"

namespace {

constexpr const char* kClearedLevelsBoard = "leaderboard_cleared_levels";
constexpr float kComplete = 100;

}  // namespace

void GooglePlayPopupHandler::ReportProgress(const std::string& key) {
  const std::string reportedKey = "is_achieved_" + key;
  if (Prefs::GetInt(reportedKey) != 0) return;
  Services::Get<GameServices>().ReportProgress(key, kComplete, [reportedKey](bool isSuccess) {
    if (!isSuccess) return;
    Prefs::SetInt(reportedKey, 1);
    Prefs::Flush();
  });
}

void GooglePlayPopupHandler::ReportLeaderboard() {
  GameServices& services = Services::Get<GameServices>();
  if (services.IsSignedIn()) services.ReportScore(kClearedLevelsBoard, *Director::levelClearCount, nullptr);
}

void GooglePlayPopupHandler::ReportQuests(std::string_view category) {
  if (!Services::Get<GameServices>().IsSignedIn()) return;
  for (const QuestData& quest : CMR::QuestManager::Instance().Quests(category)) {
    if (!quest.googlegameskey.empty() && Prefs::HasKey(quest.StateKey()))
      ReportProgress(quest.googlegameskey);
  }
}
