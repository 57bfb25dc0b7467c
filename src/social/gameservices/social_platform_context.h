#pragma once

#include "engine/prelude.h"

// The platform module's link to game services. It signs the player in, by itself when the last sign-in
// succeeded, and maps the game's own achievement and leaderboard ids to the platform's keys.
class SocialPlatformContext final : public Component {
 public:
  // Only GAME_SERVICES is supported.
  enum class PlatformID { LOCAL_PREFERENCES, OTHER_1, OTHER_2, OTHER_3, GAME_SERVICES };

  struct AchievementDescription {
    std::string id;
    std::string title;
    std::string unAchievedDesc;
    std::string achievedDesc;
    bool hidden = false;
    int points = 0;
    // A sprite name.
    std::string icon;
  };
  struct SeAchievementDescription : AchievementDescription {
    std::string googleKey;
  };

  struct Leaderboard {
    std::string id;
    std::string title;
  };
  struct SeLeaderboard : Leaderboard {
    std::string icon;
    std::string scoreSuffix_single;
    std::string scoreSuffix_plural;
    std::string googleKey;
  };

  static constexpr const char* kClearedLevelsBoard = "leaderboard_cleared_levels";

  const ClassTable& Class() const override;

  static bool AutoSocialAuth();
  static void SetAutoSocialAuth(bool value);

  void Activate();
  bool Authenticated() const;
  void Authenticate(std::function<void(bool)> callback);
  void UnAuthenticate();
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void SendPlayerStatData();

  // These give the empty text for what has no record. Achievements are searched first.
  std::string GetSocialKey(std::string_view key) const { return ToGooglePlayGamesKey(key); }
  std::string ToGooglePlayGamesKey(std::string_view id) const;
  std::string ToGooglePlayGamesID(std::string_view key) const;

  const std::vector<AchievementDescription>& GetAchievementDescription();
  const AchievementDescription* GetAchievementDescription(std::string_view id);
  const std::vector<Leaderboard>& GetLeaderboards();
  const Leaderboard* GetBoardByID(std::string_view lbid);
  // 0 for an unknown id.
  int GetBoardIndexByID(std::string_view lbid);
  const Leaderboard* GetBoardByIndex(int index);

  PlatformID platform = PlatformID::GAME_SERVICES;
  bool GpgsEnableSavedGames = false;
  bool GpgsRequireGooglePlus = false;
  std::vector<SeAchievementDescription> achievements;
  std::vector<SeLeaderboard> leaderboards;

 private:
  void Awake() override;
  void OnAppVersionChanged() {}

  std::optional<std::vector<Leaderboard>> _leaderboards;
  std::optional<std::vector<AchievementDescription>> _achievements;
};

std::string ToText(SocialPlatformContext::PlatformID platform);
