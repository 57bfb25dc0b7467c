/*
 * Plays whole levels through LevelGame and watches the stock: what it turns up, what an undo puts
 * back, and with which chance it deals a fitting card. The chance tests change the counters, flags
 * or clock that the rules read, then enter the level again, since the rules are applied at the
 * deal. One game serves several deals, so what an earlier deal stored or a test set still counts
 * in the next, and the steps cannot be reordered.
 */
#include <gmock/gmock.h>

#include "core/navigation/scene.h"
#include "core/startup/director.h"
#include "engine/render/sprite.h"
#include "platform/core/context.h"
#include "platform/core/platform_context.h"
#include "support/level_game.h"

namespace {

using testing::AnyOf, testing::ElementsAre;

// Only queen and ace fit the king on this board. The seven is a link, so a six or an eight in the
// stock would show that links were counted as well.
Data::Level WithStockChance(int percent, int stockSize = 6) {
  Data::Level level = LevelOf({{6, 2, 1, 13}, {12, 2, 1, 7, Card::LINK1}});
  level.carddeckChancePercent = percent;
  level.carddeckcount = stockSize;
  return level;
}

int ChanceAtDeal(LevelGame& game, int base) {
  game.Enter(WithStockChance(base));
  return game.Stock().CarddeckChancePercent();
}

TEST(Stock, AnUndoneDrawTurnsUpTheSameAgainAndTakesNoTapOnItsWayBack) {
  LevelGame game(Row({9}), {.openRank = 4});
  game.SetOwned("undo", 1);
  game.TapStock();
  // The name is copied before the undo, which takes this card away from the pile.
  const std::string drawn = game.Stock().CurrentDeck->img_card->SpriteName();
  game.Tap("PlayScene/undo");
  // While the card is still on its way back.
  game.TapAt(game.ScreenPointOf(game.Stock().GetDeckCard(0).GetObject()));
  game.Settle();
  EXPECT_EQ(game.OpenRank(), 4);
  // Five means that the tap in mid-flight drew nothing; a draw would have left four.
  EXPECT_EQ(game.Stock().GetCardCount(), 5);
  game.TapStock();
  EXPECT_EQ(game.Stock().CurrentDeck->img_card->SpriteName(), drawn);
}

TEST(Stock, AJokerTakesAnyCardAndNeverReturns) {
  Data::Level level = Row({3, 9});
  level.carddeckcount = 1;
  level.jokercardChancePercent = 100;
  LevelGame game(level);
  game.SetOwned("undo", 9);
  EXPECT_EQ(game.Stock().CurrentDeck->img_card->SpriteName(), kJokerSprite);
  // Set after the deal, so that the card drawn by the undo, when nothing lies under the nine, is
  // certain to fit: 2 or 4 beside the three, 8 or 10 beside the nine.
  game.Stock().ChangeCardChance(100);
  game.TapCard(9);
  game.Press("undo");

  // With no earlier open card a fresh one is drawn, which here has to fit the board.
  EXPECT_FALSE(game.Stock().CurrentDeck->IsJoker());
  EXPECT_THAT(game.OpenRank(), AnyOf(2, 4, 8, 10));
}

TEST(StockChance, AFullChanceAlwaysFitsAnUncoveredCardOtherThanALink) {
  LevelGame game(WithStockChance(100, 15));
  std::set<int> ranks{game.OpenRank()};
  while (game.Stock().GetCardCount() > 0) {
    game.TapStock();
    ranks.insert(game.OpenRank());
  }
  EXPECT_THAT(ranks, ElementsAre(1, 12));
}

TEST(StockChance, ALaterRuleOverridesAnEarlierAndEachHelpsOnlyUntilItIsSpent) {
  LevelGame game;
  EXPECT_EQ(ChanceAtDeal(game, 30), 30);
  Tarnwick::Context::TNPlatform()->lastPlayed = Clock::UtcNow().AddDays(-8);
  EXPECT_EQ(ChanceAtDeal(game, 30), 60);
  *Director::continueusFailCount = 5;
  // 70 is 30 + 40 for the losses alone. Had the 30 for the absence been added as well, it would be
  // 100.
  EXPECT_EQ(ChanceAtDeal(game, 30), 70);
  *Director::didContinueusChance = *Director::didWelcomebackChance = true;
  // With both flags set the two kinds of help count as spent, and the base comes back although the
  // losses and the absence still stand.
  EXPECT_EQ(ChanceAtDeal(game, 30), 30);
  *Director::continueusFailCount = 0;
  *Director::continueusSuccessCount = 5;
  EXPECT_EQ(ChanceAtDeal(game, 40), 10);
}

TEST(StockChance, TheLastCardsOfALosingStreakFitMoreAndMoreSurely) {
  LevelGame game;
  *Director::continueusFailCount = 3;
  game.Enter(WithStockChance(15, 4));
  std::vector<int> percents{game.Stock().CarddeckChancePercent()};
  while (game.Stock().GetCardCount() > 0) {
    game.TapStock();
    percents.push_back(game.Stock().CarddeckChancePercent());
  }
  // Three losses raise 15 to 35 at the deal. The stock of four includes the open card, so three
  // draws follow, and the last is certain to fit.
  EXPECT_THAT(percents, ElementsAre(35, 80, 90, 100));
}

TEST(StockChance, ADailyStreakHelpsTheFirstDealOfEachDayForAWeek) {
  LevelGame game;
  *Director::didWelcomebackChance = true;
  const auto raiseAfter = [&](int days) {
    game.MoveClock(TimeSpan::Days(days));
    return ChanceAtDeal(game, 10) - 10;
  };
  std::vector<int> raises;
  // A second deal on the same day gets nothing. The raise grows from 20 to 40 over six days and
  // ends on the seventh; a gap of two days starts a new streak, and turning the clock back gives
  // nothing.
  for (const int days : {0, 1, 0, 1, 1, 1, 1, 1, 1, 2, 1, -3}) raises.push_back(raiseAfter(days));
  EXPECT_THAT(raises, ElementsAre(0, 20, 0, 25, 30, 35, 40, 40, 0, 0, 20, 0));
  // The streak starts on the day after the gap and was last extended a day later; the step back of
  // three days moves neither date.
  EXPECT_EQ(Prefs::GetString("CONTINUEUS_START"), "2026-03-11 00:00:00");
  EXPECT_EQ(Prefs::GetString("CONTINUEUS_LAST"), "2026-03-12 00:00:00");
}

// Each attempt deals from the last 16 bits of the local time in ticks of 100 nanoseconds.
TEST(StockChance, TheDealFollowsTheLastSixteenBitsOfTheClock) {
  LevelGame game;
  const DateTime morning = (Clock::Today() + TimeSpan::Hours(10)).ToUtc();
  DateTime dealTime;
  const Tracked listener;
  // The play scene reads its seed in the frame that leaves the scene before it.
  Scene::onSceneLeaved.Add(listener, [&] { Clock::SetUtcNow(dealTime); });
  const auto drawnAfter = [&](int64_t ticks) {
    // Set before entering, because the listener puts the clock to this time while the old scene is
    // being left.
    dealTime = morning + TimeSpan::Ticks(ticks);
    game.Enter(WithStockChance(0, 12));
    std::vector<int> ranks{game.OpenRank()};
    while (game.Stock().GetCardCount() > 0) {
      game.TapStock();
      ranks.push_back(game.OpenRank());
    }
    return ranks;
  };
  const std::vector<int> first = drawnAfter(0);
  // 65536 is 2 to the power of 16, so the low 16 bits are the same again and the deal repeats; a
  // single tick more changes it.
  EXPECT_EQ(drawnAfter(65536), first);
  EXPECT_NE(drawnAfter(1), first);
}

}  // namespace
