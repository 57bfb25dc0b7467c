#pragma once

#include "engine/prelude.h"
#include "services/gameservices/game_services.h"

// A local player whose best reports are kept in a file of the data folder. The player is asked before the
// first sign-in, and again after signing out. Requests fail while the device is offline.
class LocalGameServices final : public GameServices, public Tracked {
 public:
  static constexpr const char* kFileName = "game_services.json";
  static constexpr const char* kSignInFace = "GameServicesSignIn";
  static constexpr const char* kAchievementsFace = "GameServicesAchievements";
  static constexpr const char* kLeaderboardFace = "GameServicesLeaderboard";

  struct Account {
    std::string userId;
    bool isRemembered = false;
    int sessions = 0;
    DateTime lastSession;
    std::map<std::string, float> achievements;
    std::map<std::string, int64_t> scores;
  };

  void Activate(Configuration configuration) override;
  bool IsActive() const override { return isActive; }
  bool IsSignedIn() const override { return isSignedIn; }
  std::string LocalUserId() const override { return isSignedIn ? account.userId : ""; }
  void SignIn(Answer answer) override;
  void SignOut() override;
  void ReportProgress(const std::string& achievement, float progress, Answer answer) override;
  void ReportScore(const std::string& leaderboard, int64_t score, Answer answer) override;
  void RequestPlayerStats(StatsAnswer answer) override;
  void ShowAchievements() override;
  void ShowLeaderboard() override;

  const std::map<std::string, float>& Achievements() const { return account.achievements; }
  const std::map<std::string, int64_t>& Scores() const { return account.scores; }
  bool IsUnlocked(const std::string& achievement) const;

 private:
  bool CanReport() const;
  void BeginSession();
  // Takes the changed account only when it could be stored.
  bool Store(Account changed);

  Account account;
  bool isActive = false;
  bool isSignedIn = false;
  int daysAway = 0;
};
