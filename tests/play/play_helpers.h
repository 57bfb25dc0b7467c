#pragma once

#include "support/events.h"
#include "support/level_game.h"
#include "support/shop.h"

// The level of the fixtures is number 42 and costs 1000 coins.
inline constexpr int kFirstUndo = 200;
inline constexpr int kFirstPack = 1330;
inline constexpr int kJokerPrice = 1500;

// No interstitial comes between the result and what follows it.
class PlayGame : public LevelGame {
 public:
  explicit PlayGame(GameSetup setup = {}) : LevelGame(WithoutInterstitials(std::move(setup))) {}
  PlayGame(const Data::Level& level, const Attempt& attempt = {}) : PlayGame() { Enter(level, attempt); }

 private:
  static GameSetup WithoutInterstitials(GameSetup setup) {
    setup.resources["InterstitialZone.json"] = R"([{"Name": "Nowhere", "When": "OUT", "Interval": 300}])";
    return setup;
  }
};

inline int Coins() { return LevelGame::Owned("coin"); }

inline void DrawAll(LevelGame& game) {
  while (game.Stock().GetCardCount() > 0) game.TapStock();
}

inline Data::Level Placed(Data::Level level, int packIndex, int levelIndex) {
  level.packIndex = packIndex;
  level.levelIndex = levelIndex;
  return level;
}

// In the place of a level of the campaign.
inline Data::Level Placed(Data::Level level, const Data::Level& entry) {
  return Placed(std::move(level), entry.packIndex, entry.levelIndex);
}

// Waits until the stars have appeared too.
inline void AwaitResult(Game& game) {
  lobby::AwaitPopup(game, "ResultPopup");
  game.Wait(1.2);
}
