#pragma once

#include "bot/board_player.h"

namespace bot {

// What it took to clear one level of the campaign.
struct LevelStory {
  int packIndex = 0;
  int levelIndex = 0;
  int attempts = 0;
  int daysWaited = 0;
  int stars = 0;
  // Owned after the clear.
  int coins = 0;
};

// Plays the campaign in order from a fresh install, by taps alone. It buys nothing and watches no video,
// claims its gifts, chests and quests, and comes back the next day when it cannot pay for a level.
class CampaignPlayer {
 public:
  CampaignPlayer(int seed, double frameSeconds);

  // Plays until the next level is cleared and its result is shown. Throws at a dead end.
  LevelStory ClearNextLevel();
  bool HasFinished() const;
  // Of game time, without the nights.
  double SecondsPlayed() const { return earlierSeconds + Clock::Time(); }

 private:
  void Step();
  bool Act();
  bool AnswerPopup(Object& popup);
  bool AnswerReady(Object& popup);
  bool ClaimQuests(Object& popup);
  bool LeaveLobby(Object& scene);
  bool GoOnPlaying(Object& scene);
  bool TapFirst(Object& screen, std::initializer_list<std::string_view> names);
  void WaitForTomorrow();

  Game game;
  LevelStory story;
  double earlierSeconds = 0;
};

}  // namespace bot
