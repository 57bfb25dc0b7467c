// The popups before, during and after a level.

#include "core/navigation/scene.h"
#include "support/tour/tour.h"

namespace tour {
namespace {

using namespace lobby;

// Of the first package.
constexpr int kLastLevel = 9;

// The count is written before the popup opens, so that the popup already finds it.
void OpenReady(LevelGame& game, int tickets) {
  SetOwned("ticket", tickets);
  game.Tap("MainScene/play");
  AwaitPopup(game, "ReadyPopup");
  game.Wait(1);
}

// With none owned, the tap on the booster leads to BoosterPopup instead of choosing the booster
// for the level.
void OpenBooster(LevelGame& game) {
  SetOwned("highlight", 0);
  OpenReady(game, 0);
  game.Tap("ReadyPopup/highlight");
  game.Wait(1);
}

void Pause(LevelGame& game) {
  game.Enter(CampaignLevel(0, 8));
  game.Tap("PlayScene/setting");
  game.Wait(1);
}

// The open 4 lets the tower go in three taps, 5, 6 and 7, each one rank above the last. The
// indexes make the built level count as that place in the first package.
void Clear(LevelGame& game, int levelIndex) {
  Data::Level level = Tower({5, 6, 7});
  level.packIndex = 0;
  level.levelIndex = levelIndex;
  level.star1Score = 100;
  level.star2Score = 200;
  level.star3Score = 300;
  game.Enter(level, {.openRank = 4});
  for (const int rank : {5, 6, 7}) game.TapCard(rank);
  AwaitPopup(game, "ResultPopup");
  game.Wait(3);
}

// Draws the whole stock without playing a card, so that the board is still full when the game is
// ended and the result is a failure.
void GiveUp(LevelGame& game) {
  game.Enter(CampaignLevel(0, 8));
  while (game.Stock().GetCardCount() > 0) game.TapStock();
  game.Tap("PlayScene/endGame");
  AwaitPopup(game, "ResultPopup");
  game.Wait(3);
}

void ClearPackage(LevelGame& game) {
  Clear(game, kLastLevel);
  // PackageClearPopup may have come up by itself already. The button is tapped only while the
  // result is still in front.
  if (PopupName() == "ResultPopup") game.Tap("ResultPopup/next");
  AwaitPopup(game, "PackageClearPopup");
  game.Wait(1);
}

}  // namespace

Stops LevelPopupStops() {
  // The save has to stand at the level that Clear finishes, index 9 of package 0, for the package
  // to be completed by it.
  const Player atTheLastLevel{.levelIndex = kLastLevel};
  return {
      FromHome("ready", "ReadyPopup", [](LevelGame& game) { OpenReady(game, 0); }),
      FromHome("ready-ticket", "ReadyPopup", [](LevelGame& game) { OpenReady(game, 2); }),
      FromHome("ready-lesson", "ReadyPopup/highlight", [](LevelGame& game) { OpenReady(game, 0); },
               {.levelIndex = 4}),
      FromHome("ready-booster", "BoosterPopup", OpenBooster),
      Popup("help-rules", "HowToPlayPopup"),
      Popup("help-cards", "HowToPlayPopup",
            [](LevelGame& game) {
              game.Tap("HowToPlayPopup/right");
              game.Wait(1);
            }),
      FromHome("pause", "SettingPopup", Pause),
      FromHome("pause-quit", "PlayQuitPopup",
               [](LevelGame& game) {
                 // Starts from the open settings of the paused level, whose home button asks
                 // before it leaves.
                 Pause(game);
                 game.Tap("SettingPopup/home");
                 game.Wait(1.5);
               }),
      FromHome("result-clear", "ResultPopup", [](LevelGame& game) { Clear(game, 8); }),
      FromHome("result-failure", "ResultPopup", GiveUp),
      FromHome("result-chest", "PackageClearPopup", ClearPackage, atTheLastLevel),
      FromHome(
          "result-chest-open", "PackageClearPopup",
          [](LevelGame& game) {
            ClearPackage(game);
            game.Tap("PackageClearPopup/open");
            game.Wait(1.5);
          },
          atTheLastLevel),
  };
}

}  // namespace tour
