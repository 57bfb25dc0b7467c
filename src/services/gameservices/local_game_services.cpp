#include "services/gameservices/local_game_services.h"

#include <algorithm>

#include "engine/runtime/application.h"
#include "services/device/device.h"
#include "services/services.h"

namespace {

void AnswerLater(GameServices::Answer answer, bool isSuccess) {
  if (answer) engine::Application::Post([answer = std::move(answer), isSuccess] { answer(isSuccess); });
}

}  // namespace

void LocalGameServices::SignIn(Answer answer) {
  isSignedIn = Services::Get<Device>().IsOnline();
  AnswerLater(std::move(answer), isSignedIn);
}

void LocalGameServices::ReportProgress(const std::string& achievement, float progress, Answer answer) {
  if (CanReport()) achievements[achievement] = std::max(achievements[achievement], progress);
  AnswerLater(std::move(answer), CanReport());
}

void LocalGameServices::ReportScore(const std::string& leaderboard, int64_t score, Answer answer) {
  if (CanReport()) scores[leaderboard] = std::max(scores[leaderboard], score);
  AnswerLater(std::move(answer), CanReport());
}

bool LocalGameServices::CanReport() const { return isSignedIn && Services::Get<Device>().IsOnline(); }
