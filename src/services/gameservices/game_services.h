#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The game-services platform: a signed-in player with achievements and leaderboards. Answers come later, on
// the main thread, and may be left out.
class GameServices {
 public:
  using Answer = std::function<void(bool isSuccess)>;

  struct Configuration {
    bool enableSavedGames = false;
  };

  // A figure that the platform does not know is -1.
  struct PlayerStats {
    bool isValid = false;
    float averageSessionLength = -1;
    float churnProbability = -1;
    int daysSinceLastPlayed = -1;
    int numberOfPurchases = -1;
    int numberOfSessions = -1;
    float sessionPercentile = -1;
    float spendPercentile = -1;
  };
  // A status above 0 is a failure.
  using StatsAnswer = std::function<void(int status, const PlayerStats&)>;

  virtual ~GameServices() = default;

  // Nobody can sign in before this.
  virtual void Activate(Configuration configuration) = 0;
  virtual bool IsActive() const = 0;

  virtual bool IsSignedIn() const = 0;
  virtual std::string LocalUserId() const = 0;
  virtual void SignIn(Answer answer) = 0;
  virtual void SignOut() = 0;

  // All of these fail, or show nothing, while nobody is signed in. Progress is a percentage.
  virtual void ReportProgress(const std::string& achievement, float progress, Answer answer) = 0;
  virtual void ReportScore(const std::string& leaderboard, int64_t score, Answer answer) = 0;
  virtual void RequestPlayerStats(StatsAnswer answer) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard() = 0;

  // Whether the platform logs what it does; it follows the local-logging switch.
  bool isDebugLogEnabled = false;
};
