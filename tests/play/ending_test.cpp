/*
 * Plays short levels to their end and checks what follows: winnings, stars, progress, logged
 * events, the result popup and the package chest. Each test deals a level with a chosen stock,
 * taps cards or draws the stock empty, and waits for the result before it reads anything. Saved
 * state is read through DataContainer and Director, and two tests kill and restart the game to see
 * what was really stored. Levels are named by package and level index, both from zero.
 */
#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/navigation/scene.h"
#include "core/startup/director.h"
#include "play/play_helpers.h"
#include "play/scene/play_scene_handler.h"
#include "play/scene/stage_log.h"
#include "support/events.h"

using testing::ElementsAre;

namespace {

// Cards go on a neighbouring rank, so a 5 fits the open 4 and the 10s fit nothing used here. The
// last draw is a 4 again, which lets a 5 be played even after the stock has run out.
const Attempt kOnlyTheFirstFits{.openRank = 4, .stockRanks = {10, 10, 10, 10, 4}};
// For the tower of 5, 6 and 7 so stacked: the combos, the stock and the level.
constexpr int kTowerWon = (1 + 2 + 3) + (10 + 20 + 30 + 40 + 50) + 500;

// Looks the level up anew on each call, so a test can use it again after a restart. An index out
// of range throws.
const Data::Level& Entry(int packIndex, int levelIndex) {
  return DataContainer::Data().packs.at(packIndex).levels.at(levelIndex);
}

std::pair<int, int> Progress() {
  const Data::SaveData::Record& save = DataContainer::Data().gameData.record();
  return {save.currentPackageIndex, save.currentLevelIndex};
}

// A single card, worth 10 points, and then 300 for the stock.
Data::Level WorthStars(int stars) {
  Data::Level level = Row({5});
  // The score of 310 passes the low thresholds and misses the high ones. For two stars they are
  // 100, 200 and 3000.
  level.star1Score = stars >= 1 ? 100 : 1000;
  level.star2Score = stars >= 2 ? 200 : 2000;
  level.star3Score = stars >= 3 ? 300 : 3000;
  return level;
}

// Needs a level that a single 5 can clear, since that is the one card it taps on the open 4.
void Clear(LevelGame& game, const Data::Level& level) {
  game.Enter(level, kOnlyTheFirstFits);
  game.TapCard(5);
  AwaitResult(game);
}

void CloseResult(LevelGame& game) {
  game.Tap("ResultPopup/close");
  lobby::AwaitScene(game, "PackageScene");
}

// Callers tap a button inside the chest next, so the opening gets its time first.
void OpenChest(LevelGame& game) {
  lobby::AwaitPopup(game, "PackageClearPopup");
  game.Tap("PackageClearPopup/open");
  game.Wait(1.1);
}

TEST(Ending, AClearPaysForCombosStockAndLevelAndIsSaved) {
  PlayGame game(Tower({5, 6, 7}), kOnlyTheFirstFits);
  game.SetOwned("coin", 1000);
  for (const int rank : {5, 6, 7}) game.TapCard(rank);
  AwaitResult(game);

  constexpr int kWon = kTowerWon;
  // The level index 1 is shown to the player as 2.
  EXPECT_EQ(game.TextOf("ResultPopup/title"), "Kelp Forest - 2");
  EXPECT_EQ(game.TextOf("ResultPopup/won"), std::to_string(kWon));
  EXPECT_EQ(game.TextOf("ResultPopup/coins"), "1,656");
  EXPECT_TRUE(game.IsShown("ResultPopup/third/star"));
  EXPECT_THAT(EventValuesOf(game, "CLEAR_DECK_INFO"), ElementsAre(ElementsAre("04_02_5_1")));

  // What is checked from here on can only come from what had been saved.
  game.KillAndRestart();
  lobby::AwaitScene(game, "MainScene");
  EXPECT_EQ(Coins(), 1000 + kWon);
  EXPECT_TRUE(Entry(3, 1).record().isClear);
  EXPECT_EQ(Entry(3, 1).record().starCount, 3);
  // Clearing index 1 moves the progress on to index 2.
  EXPECT_EQ(Progress(), std::pair(3, 2));
}

TEST(Ending, AKillWhileTheClearIsCelebratedKeepsTheClearWithItsCoins) {
  PlayGame game(Tower({5, 6, 7}), kOnlyTheFirstFits);
  game.SetOwned("coin", 1000);
  for (const int rank : {5, 6, 7}) game.TapCard(rank);
  // The coins arrive before the result popup opens. The kill has to fall into that gap, and the
  // next line makes sure that it does: stars and progress must already be stored together with the
  // coins.
  ASSERT_TRUE(game.WaitUntil([] { return Coins() == 1000 + kTowerWon; }));
  ASSERT_FALSE(game.IsShown("ResultPopup"));

  game.KillAndRestart();
  lobby::AwaitScene(game, "MainScene");
  EXPECT_EQ(Coins(), 1000 + kTowerWon);
  EXPECT_TRUE(Entry(3, 1).record().isClear);
  EXPECT_EQ(Entry(3, 1).record().starCount, 3);
  EXPECT_EQ(Progress(), std::pair(3, 2));
}

TEST(Ending, KeepsTheBestStarsAndNeverMovesProgressBack) {
  PlayGame game;
  // A clear without stars on index 5 puts the progress at 6, ahead of the level that is replayed
  // below.
  Clear(game, Placed(WorthStars(0), 3, 5));
  CloseResult(game);
  // Stars earned now, and the best so far: one star after two leaves the record at two. The total
  // equals that record because the first clear added none.
  for (const auto& [stars, best] : {std::pair(2, 2), {1, 2}, {3, 3}}) {
    Clear(game, WorthStars(stars));
    EXPECT_EQ(Entry(3, 1).record().starCount, best);
    EXPECT_EQ(*Director::totalStarCount, best);
    CloseResult(game);
  }
  // Four clears were played, but on two different levels.
  EXPECT_EQ(*Director::levelClearCount, 2);
  EXPECT_EQ(Progress(), std::pair(3, 6));
}

TEST(Ending, OnlyTheFirstClearOfTheMilestoneIsReportedForAttribution) {
  PlayGame game;
  for (const int levelIndex : {12, 13, 13}) {
    game.Enter(Placed(Row({5}), 3, levelIndex), {.openRank = 4});
    game.TapCard(5);
    AwaitResult(game);
    game.Tap("ResultPopup/close");
    lobby::AwaitScene(game, "PackageScene");
  }
  // Counted over all three rounds, so reporting the repeated index 13 again would give a second
  // event.
  EXPECT_EQ(EventsNamed(game, "af_level44_clear", "attribution.jsonl").size(), 1u);
}

TEST(Ending, GivingUpSavesNothingAndAReplayStartsAfresh) {
  PlayGame game(Row({8}), kOnlyTheFirstFits);
  game.SetOwned("coin", 5000);
  // Without tickets the replay has to be paid in coins.
  game.SetOwned("ticket", 0);
  game.TapStock();
  game.Press("undo");
  DrawAll(game);
  game.Tap("PlayScene/endGame");
  AwaitResult(game);
  EXPECT_TRUE(game.IsShown("ResultPopup/failure"));
  EXPECT_FALSE(Entry(3, 1).record().isClear);
  EXPECT_EQ(*Director::continueusFailCount, 1);

  game.Tap("ResultPopup/replay");
  game.Tap("ReadyPopup/play");
  lobby::AwaitNoPopup(game);
  game.TapStock();
  ASSERT_TRUE(game.WaitUntil([] { return !*PlayState::isLock; }));
  game.TapStock();
  // One undo for 200 and the replay for 1000 leave 3800; giving up paid nothing.
  EXPECT_EQ(Coins(), 5000 - kFirstUndo - 1000);
  // The undo bought in the first attempt no longer raises the price.
  EXPECT_EQ(game.TextOf("PlayScene/undo/price"), std::to_string(kFirstUndo));
}

TEST(Ending, AHitOnTheLastSeaweedLeavesTheWayOut) {
  PlayGame game(LevelOf({{.rank = 5, .ability = Card::BARRIER}}), kOnlyTheFirstFits);
  DrawAll(game);
  // The stock is empty and its last card, a 4, takes the hit. The barrier card may still lie
  // there, so the button must remain.
  game.TapCard(5);
  game.Tap("PlayScene/endGame");
  lobby::AwaitPopup(game, "ResultPopup");
}

TEST(Ending, EndGameWaitsForCardsInFlightAndForABlast) {
  PlayGame game(Row({5, 6}), kOnlyTheFirstFits);
  DrawAll(game);
  game.Wait(1);
  // Both cards fit on the 4 drawn last. The attempt is ended while they are still flying, and it
  // must count as a clear.
  game.TapCardQuickly(5);
  game.TapCardQuickly(6);
  game.Tap("PlayScene/endGame");
  AwaitResult(game);
  EXPECT_TRUE(game.IsShown("ResultPopup/clear"));
  CloseResult(game);

  game.Enter(Row({8}), kOnlyTheFirstFits);
  game.SetOwned("undo", 1);
  DrawAll(game);
  // An 8 does not fit on the 4, so it takes the bomb to clear this board.
  game.Uncovered(8).SetBombAbility();
  game.TapCardQuickly(8);
  // Messages reach the handlers even where a button could not be tapped. During the blast neither
  // may act: the undo stays owned and the result is a clear.
  game.Get("PlayScene").SendMessage("OnClickEndGame");
  game.Get("PlayScene").SendMessage("OnClickUndoCard");
  EXPECT_EQ(game.Owned("undo"), 1);
  AwaitResult(game);
  EXPECT_TRUE(game.IsShown("ResultPopup/clear"));
  EXPECT_EQ(*Director::continueusSuccessCount, 2);
}

TEST(Ending, NothingCanBeTappedAfterAFinalLinkPair) {
  PlayGame game(
      LevelOf({{.x = 0, .rank = 2, .ability = Card::LINK1}, {.x = 4, .rank = 9, .ability = Card::LINK2}}));
  game.TapCard(2);
  // Runs from the tap until some popup opens and demands on each pass that neither the board nor a
  // button takes input.
  while (!Scene::IsPopupOpen()) {
    ASSERT_FALSE(game.Get<PlaySceneHandler>("PlayScene").AcceptsInput());
    for (const char* target : {"stock", "setting", "hammer", "joker"}) {
      ASSERT_FALSE(game.CanTap(fmt::format("PlayScene/{}", target))) << target;
    }
    // Back normally opens the settings during play. The check after the loop shows that the popup
    // is the result instead.
    game.Back();
  }
  EXPECT_EQ(lobby::PopupName(), "ResultPopup");
}

TEST(Ending, AJokerBoughtAsTheLastCardsLandStillEndsInTheResult) {
  PlayGame game(Row({5, 6}), kOnlyTheFirstFits);
  game.SetOwned("joker", 1);
  game.TapCardQuickly(5);
  game.TapCardQuickly(6);
  // Whether the joker is still spent is left open; what matters is that the result comes.
  game.Tap("PlayScene/joker");
  AwaitResult(game);
  CloseResult(game);
}

TEST(Quitting, AsksFirstAndCountsNoLoss) {
  PlayGame game(Row({8}), kOnlyTheFirstFits);
  game.Tap("PlayScene/setting");
  game.Tap("SettingPopup/home");
  game.Tap("PlayQuitPopup/no");
  game.TapStock();
  // After "no" the attempt simply goes on, and the stock can be drawn from.
  EXPECT_EQ(game.Stock().GetCardCount(), 4);

  game.Back();
  game.Tap("SettingPopup/changeLevel");
  game.Tap("PlayQuitPopup/yes");
  lobby::AwaitScene(game, "PackageScene");
  // Unlike giving up with the end button, quitting leaves the count of failures alone, though the
  // event still says "Fail".
  EXPECT_EQ(*Director::continueusFailCount, 0);
  EXPECT_THAT(EventValuesOf(game, "Result"),
              ElementsAre(ElementsAre("0042", "Fail", "0", "4", "0", testing::_)));
}

TEST(ResultPopup, TheVideoDoublesTheWinningsOnce) {
  PlayGame game;
  // Starting from zero makes the balance after the clear equal to the winnings.
  game.SetOwned("coin", 0);
  Clear(game, Row({5}));
  const int won = Coins();
  game.Tap("ResultPopup/video");
  shop::WatchVideo(game);
  // A second try right after the video must neither start another ad nor pay again.
  game.Tap("ResultPopup/video");
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("HouseAd"));
  EXPECT_FALSE(game.IsShown("ResultPopup/video"));
  EXPECT_EQ(Coins(), 2 * won);
  EXPECT_EQ(game.TextOf("ResultPopup/coins"), text::Thousands(2 * won));
}

TEST(Chest, OpensOnceAlsoOnTheWayToAReplay) {
  PlayGame game;
  // The chest belongs to the last level of a package, so the card is placed there.
  Clear(game, Placed(Row({5}), DataContainer::Data().packs.at(3).levels.back()));
  const int before = Coins();
  game.Tap("ResultPopup/replay");
  OpenChest(game);
  game.Tap("PackageClearPopup/claim");
  game.Back();
  lobby::AwaitPopup(game, "ReadyPopup");
  // The reward is added once, although Back follows the claim.
  EXPECT_EQ(Coins(), before + DataContainer::Data().packs[3].reward);
  EXPECT_EQ(Progress(), std::pair(4, 0));

  game.Tap("ReadyPopup/play");
  lobby::AwaitNoPopup(game);
  ASSERT_TRUE(game.WaitUntil([] { return !*PlayState::isLock; }));
  // The replay deals its own cards; a 4 on top makes the 5 playable.
  game.Stock().CurrentDeck->ChangeCard('s', 4);
  game.TapCard(5);
  AwaitResult(game);
  CloseResult(game);
}

TEST(Chest, TheVideoPaysThreeTimesInsteadAndBackAddsNothing) {
  PlayGame game;
  game.SetOwned("coin", 0);
  game.SetOwned("ticket", 0);
  const Data::Pack& lastPackage = DataContainer::Data().packs.back();
  const Data::Level& end = lastPackage.levels.back();
  Clear(game, Placed(Row({5}), end));
  const int before = Coins();
  game.Tap("ResultPopup/next");
  OpenChest(game);
  game.Tap("PackageClearPopup/video");
  shop::WatchVideo(game);
  game.Back();
  lobby::AwaitScene(game, "PackageScene");
  // The video pays three times the reward in place of the single one, not on top of it.
  EXPECT_EQ(Coins(), before + 3 * lastPackage.reward);
  // No level follows the last one of the last package, so the progress stays where it is.
  EXPECT_EQ(Progress(), std::pair(end.packIndex, end.levelIndex));
}

TEST(StageLog, NamesAStageByItsPackageAndAuthor) {
  PlayGame game(Row({5}));
  EXPECT_EQ(StageLog::StageName(Entry(3, 1)), "000_NORMAL/003_KelpForest/2@unknown");
}

}  // namespace
