#pragma once

#include "engine/prelude.h"

// What the board and the play scene share during an attempt. The play scene's handler derives from this
// class, so these are its statics too; the board reads them here and so needs no screen.
class PlayState {
 public:
  enum class ITEM { NONE, HIGHLIGHT, HAMMER, WAVE, JOKER, BOMB };

  // What the board needs of the tutorial, which keeps these values here.
  struct Tutorial {
    bool isTutorial = false;
    std::string tutorialKey;
    // The stock refuses taps.
    bool tutorialLock = false;
  };

  static void Lock() { *isLock = true; }
  static void Unlock() { *isLock = false; }

  // Credits coins won in play to the attempt and to the wallet, which is saved.
  static void GetCoinInPlay(int coins, const std::string& reason);

  // The play input lock.
  static inline PerRun<bool> isLock;
  // The attempt has ended: a board effect that finishes now leaves the navigator locked.
  static inline PerRun<bool> isGameOver;
  // The item that is armed on the board.
  static inline PerRun<ITEM> UsingItem;
  // The one source of chance of an attempt; empty outside the play scene.
  static inline PerRun<std::optional<Random>> r;
  static inline PerRun<int> gainCoins;
  static inline PerRun<Tutorial> tutorial;

  // The attempt's source, or the run's own where there is no attempt.
  static Random& Chance() { return *r ? **r : Random::Shared(); }
};
