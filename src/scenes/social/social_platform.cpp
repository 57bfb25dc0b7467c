/*
 * Fills the platform context with one achievement for each quest that has a key, and with a single
 * leaderboard for cleared levels.
 */
#include "meta/quests/quest_manager.h"
#include "scenes/social/social_screens.h"
#include "social/gameservices/social_platform_context.h"

// The local service takes the game's own ids as its keys. A hosted one would have keys of its own.
void AddSocialPlatform(Object& module) {
  constexpr int kPointsPerTier = 5;
  auto& social = module.Add<SocialPlatformContext>();
  for (const auto& category : CMR::QuestManager::Instance().Quests()) {
    int points = 0;
    for (const QuestData& quest : category.quests) {
      if (quest.googlegameskey.empty()) continue;
      auto& record = social.achievements.emplace_back();
      record.id = record.googleKey = quest.googlegameskey;
      record.title = record.unAchievedDesc = record.achievedDesc = quest.descriptionen;
      // Marked as hidden when the category has to be unlocked by clearing levels.
      record.hidden = quest_category::LevelsToUnlock(category.key) > 0;
      // The value grows within a category and starts again at the next: three keyed quests are
      // worth 5, 10 and 15. Quests without a key do not raise it.
      record.points = points += kPointsPerTier;
      record.icon = fmt::format("icon_quest_{}", quest_category::ShortName(category.key));
    }
  }

  const std::string board = SocialPlatformContext::kClearedLevelsBoard;
  social.leaderboards = {{{board, "Levels cleared"}, "icon_leaderboard", "level", "levels", board}};
}
