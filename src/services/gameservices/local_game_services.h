#pragma once

#include <map>

#include "services/gameservices/game_services.h"

// A local player who keeps the best of what is reported. Requests fail while the device is offline.
class LocalGameServices : public GameServices {
 public:
  bool IsSignedIn() const override { return isSignedIn; }
  void SignIn(Answer answer) override;
  void SignOut() override { isSignedIn = false; }
  void ReportProgress(const std::string& achievement, float progress, Answer answer) override;
  void ReportScore(const std::string& leaderboard, int64_t score, Answer answer) override;

  const std::map<std::string, float>& Achievements() const { return achievements; }
  const std::map<std::string, int64_t>& Scores() const { return scores; }

 private:
  bool CanReport() const;

  bool isSignedIn = false;
  std::map<std::string, float> achievements;
  std::map<std::string, int64_t> scores;
};
