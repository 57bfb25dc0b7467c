#pragma once

#include "core/data/records.h"
#include "engine/prelude.h"

namespace Tarnwick {
struct InventoryItem;
}

// Starts the game in the engine scene "Play": the platform, the level database, music, advertising and
// notifications, and then the first screen. Its statics are what the board, the play scene and the meta game
// share during one run; none of them is saved.
class Director : public Component {
 public:
  // Counted at start over the unbroken run of cleared levels, then kept up by the result popup.
  static inline PerRun<int> totalStarCount;
  static inline PerRun<int> levelClearCount;
  // Levels lost, and levels cleared, in a row.
  static inline PerRun<int> continueusFailCount;
  static inline PerRun<int> continueusSuccessCount;
  // The last day of play was yesterday.
  static inline PerRun<bool> isContinueusPlay;
  // The stock's bonuses that are used up: for a losing streak, for consecutive days and for coming back.
  static inline PerRun<bool> didContinueusChance;
  static inline PerRun<bool> didContinueusPlayChance;
  static inline PerRun<bool> didWelcomebackChance;

  // Set by a tool that opens a scene of its own at start.
  static inline PerRun<std::string> firstScene;

  const ClassTable& Class() const override;

  // Moves the saved progress on to the next package when its last level is cleared.
  static void UpdateLevel();
  static void CalcTotalStarCount();
  // Turns the retired items into hammers, once per install.
  static void ItemMigration();
  // A data set replaces the levels of the packages that it fills, and may add packages at the end.
  static void OnMergeLevels(const Data::Root& set, Data::Root& master);
  static bool IsNotchDevice() { return false; }
  // Chooses between the data sets "A" and "B" for this install.
  static void SetABTest();
  static Routine StopActiveIdicator();

  Ref<Object> gameAnalytics;

 private:
  static bool IsPlayable(const Data::Root& root);
  static bool LoadLevels();

  void Awake() override;
  void Start() override;
  void StartGame();
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  void OnAppVersionChanged() {}
  void OnMsgItemChange(const Tarnwick::InventoryItem& item, int change);
};
