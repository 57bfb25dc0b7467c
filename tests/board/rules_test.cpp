#include <gmock/gmock.h>

#include "board/rules/rank_bucket.h"
#include "board/rules/ranks.h"
#include "board/rules/reward_rules.h"
#include "board/rules/score_rules.h"
#include "board/rules/stock_chance.h"

namespace {

using testing::ElementsAre;

TEST(RankBucket, HoldsWholeRunsAndDealsEachRankOnlyThatOften) {
  RankBucket bucket;
  bucket.Fill(10 + 28);
  Random random(1);
  std::map<int, int> dealt;
  for (int i = 0; i < 39; ++i) ++dealt[bucket.Draw(random)];
  for (int rank = kAce; rank <= kKing; ++rank) EXPECT_EQ(dealt[rank], 3) << rank;
  EXPECT_EQ(bucket.Draw(random), kNoRank);
}

TEST(RankBucket, TradesForTheRankAboveThenForTheOneBelow) {
  RankBucket bucket;
  bucket.Fill(13);
  EXPECT_EQ(bucket.TradeForNeighbour(5, kKing), kAce);
  EXPECT_EQ(bucket.TradeForNeighbour(5, kKing), 12);
  EXPECT_EQ(bucket.TradeForNeighbour(5, kKing), std::nullopt);
  EXPECT_EQ(bucket.Ranks().size(), 13u);
  EXPECT_EQ(std::ranges::count(bucket.Ranks(), 5), 3);
}

TEST(StockChance, RulesStartAndStopAtTheirLimits) {
  using namespace stock_chance;
  const std::pair<std::optional<int>, std::optional<int>> cases[] = {
      {AfterAbsence(40, 7), 70},       {AfterAbsence(41, 30), {}},      {AfterAbsence(30, 6), {}},
      {AfterLosses(30, 2), {}},        {AfterLosses(30, 3), 50},        {AfterWins(25, 2), {}},
      {AfterWins(25, 3), 12},          {OnDailyStreak(0, 1), 20},       {OnDailyStreak(0, 6), 40},
      {OnDailyStreak(0, 7), {}},       {ForLastCards(35, 3, 4), 70},    {ForLastCards(35, 3, 11), 35},
      {ForLastCards(35, 2, 1), {}},    {JokerPercent(10, 2, 0, 2), 40}, {JokerPercent(10, 1, 4, 2), 10},
      {JokerPercent(10, 1, 5, 1), 30}, {JokerPercent(10, 2, 0, 0), 10}};
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST(BoardRewards, FollowTheLevelsCostAndSize) {
  EXPECT_EQ(ComboCoins(1000, 1), 1);
  EXPECT_EQ(ComboCoins(0, 1), 0);
  EXPECT_EQ(LeftoverCoins(250, 3), 9);
  EXPECT_THAT((std::array{BonusCoins(500, 0), BonusCoins(500, 1), BonusCoins(500, 2)}),
              ElementsAre(50, 60, 150));
  EXPECT_THAT(StarScoresFor(360 + StockPoints(24)), ElementsAre(216, 442, 766));
}

}  // namespace
