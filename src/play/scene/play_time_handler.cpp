/*
 * Counts down the time of a level, shows it as minutes and seconds, and awards the star on a
 * clear.
 */
#include "play/scene/play_time_handler.h"

#include "engine/text/label.h"

const ClassTable& PlayTimeHandler::Class() const {
  static const ClassTable table = Describe<PlayTimeHandler>("PlayTimeHandler", Component::Class())
                                      .Property("LeftTime", &PlayTimeHandler::LeftTime)
                                      .Property("IsPause", &PlayTimeHandler::IsPause);
  return table;
}

void PlayTimeHandler::Init(float seconds) {
  leftTime = seconds;
  isPause = false;
  star->SetActive(false);
  UpdateUI();
}

void PlayTimeHandler::AddTime(float seconds) {
  // Added time also revives a countdown that has run out, unless it is paused.
  leftTime += seconds;
  UpdateUI();
}

bool PlayTimeHandler::IsGetStar(bool isClear) {
  if (!isClear) return false;
  Pause(true);
  // With 0.9 seconds left this is 0 and earns no star, in step with the 00:00 that UpdateUI shows.
  const bool isInTime = static_cast<int>(leftTime) > 0;
  if (isInTime) star->SetActive(true);
  return isInTime;
}

void PlayTimeHandler::UpdateUI() {
  const int seconds = static_cast<int>(leftTime);
  time->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void PlayTimeHandler::Update() {
  if (isPause || leftTime <= 0) return;
  UpdateUI();
  leftTime = std::max(leftTime - Clock::DeltaTime(), 0.0f);
}
