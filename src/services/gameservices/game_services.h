#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The game-services platform: a signed-in player with achievements and leaderboards. Answers come later.
class GameServices {
 public:
  using Answer = std::function<void(bool isSuccess)>;

  virtual ~GameServices() = default;

  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(Answer answer) = 0;
  virtual void SignOut() = 0;

  // Both fail while nobody is signed in. Progress is a percentage.
  virtual void ReportProgress(const std::string& achievement, float progress, Answer answer) = 0;
  virtual void ReportScore(const std::string& leaderboard, int64_t score, Answer answer) = 0;

  // Whether the platform logs what it does; it follows the local-logging switch.
  bool isDebugLogEnabled = false;
};
