/*
 * Checks the board's rules by plain calls, without a scene: how ranks are dealt from a bucket, how
 * the stock's chance and the rewards are worked out, and whether a tapped card may go onto the
 * open one. Most tests are tables of inputs and expected results, run by a loop that reports the
 * failing row. The taking rules are asked through several functions, and the tables show where
 * their answers part: a card may fit by rank and still be refused for ink or for want of a
 * partner.
 */
#include <gmock/gmock.h>

#include "board/rules/rank_bucket.h"
#include "board/rules/ranks.h"
#include "board/rules/reward_rules.h"
#include "board/rules/score_rules.h"
#include "board/rules/stock_chance.h"
#include "board/rules/take_rule.h"
#include "core/data/format/card_kinds.h"

namespace {

using testing::ElementsAre;
using Kind = Data::CardKind;

TEST(RankBucket, HoldsWholeRunsAndDealsEachRankOnlyThatOften) {
  RankBucket bucket;
  // Asking for 38 ranks gives 39, since the bucket holds whole runs of ace to king: three runs of
  // 13. The fortieth draw then finds it empty.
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
  // Each trade puts a five in and takes a neighbour of the king out: first the ace, since ranks
  // wrap round, then the queen. With both gone the third call changes nothing, so 13 ranks remain,
  // 1 + 2 of them fives.
  EXPECT_EQ(bucket.TradeForNeighbour(5, kKing), kAce);
  EXPECT_EQ(bucket.TradeForNeighbour(5, kKing), 12);
  EXPECT_EQ(bucket.TradeForNeighbour(5, kKing), std::nullopt);
  EXPECT_EQ(bucket.Ranks().size(), 13u);
  EXPECT_EQ(std::ranges::count(bucket.Ranks(), 5), 3);
}

TEST(StockChance, RulesStartAndStopAtTheirLimits) {
  using namespace stock_chance;
  // Empty means that a rule does not apply, which differs from a rule that gives back the base:
  // after three losses 35 stays 35 with eleven cards left, while two losses give nothing.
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
  // 50, 60 and 150 are 10, 12 and 30 percent of 500.
  EXPECT_THAT((std::array{BonusCoins(500, 0), BonusCoins(500, 1), BonusCoins(500, 2)}),
              ElementsAre(50, 60, 150));
  EXPECT_THAT(StarScoresFor(360 + StockPoints(24)), ElementsAre(216, 442, 766));
}

TEST(TakeRule, DecidesFromTheTappedCardTheOpenCardAndThePartnersInView) {
  constexpr int kPlain = Kind::BASE, kSeaweed = Kind::BARRIER, kNet = Kind::LINK1, kCrab = Kind::LINK2;
  // The third member makes the card count as a joker, the fourth only keeps its look. While
  // another card lands on it the two differ: the rank of 9 then lets 10 through and stops 11, yet
  // ink is still ignored.
  const OpenCard six{6, 's'}, king{kKing, 'h'}, joker{kNoRank, kJokerSuit, true, true};
  // A card is on its way onto the joker, and has given the pile its 9 already.
  const OpenCard jokerBeingCovered{9, 'd', false, true};
  // A stock card that has not turned yet has no value.
  const OpenCard blank{};
  const TakeCard net{8, kNet}, crab{2, kCrab}, inkedCrab{3, kCrab, true}, bomb{5, Kind::BOMB};
  struct Case {
    TakeCard tapped;
    OpenCard open;
    std::vector<TakeCard> uncovered;
    Take expected;
  };
  // The number after true is the partner's place in the uncovered list. The net passes over itself
  // and the inked crab and finds the crab at 2; the crab takes the first of two nets, at 0.
  const Case cases[] = {
      {{5, kPlain}, six, {}, {true}},
      {{7, kSeaweed}, six, {}, {true}},
      {{8, kPlain}, six, {}, {false}},
      {{6, kPlain}, six, {}, {false}},
      {{kAce, kPlain}, king, {}, {true}},
      {{kKing, kPlain}, {kAce, 'c'}, {}, {true}},
      {{kAce, kPlain}, blank, {}, {false}},
      {{kKing, kPlain}, blank, {}, {false}},
      {{2, kPlain}, blank, {}, {false}},
      {{11, kPlain}, joker, {}, {true}},
      {bomb, six, {}, {false}},
      {bomb, joker, {}, {false}},
      {{5, kPlain, true}, six, {}, {false}},
      {{11, kPlain, true}, joker, {}, {true}},
      {{10, kPlain, true}, jokerBeingCovered, {}, {true}},
      {{11, kPlain, true}, jokerBeingCovered, {}, {false}},
      {net, six, {net, inkedCrab, crab}, {true, 2}},
      {crab, six, {{4, kNet}, net}, {true, 0}},
      {net, six, {net, inkedCrab}, {false}},
      {net, six, {net, {4, kNet}}, {false}},
      {net, king, {}, {false}},
      {inkedCrab, six, {net}, {false}},
      {inkedCrab, joker, {net}, {true, 0}},
  };
  for (const Case& c : cases) {
    // The loop needs a reference, not a copy: the address of c less that of the table is the row's
    // index, from zero.
    EXPECT_EQ(DecideTake(c.tapped, c.open, c.uncovered), c.expected) << "case " << &c - cases;
  }
}

// What a draw passes by, and what a lesson points at.
TEST(TakeRule, OffersByRankUnlessABareJokerLiesThere) {
  constexpr int kPlain = Kind::BASE;
  const OpenCard six{6, 's'}, joker{kNoRank, kJokerSuit, true, true}, jokerBeingCovered{9, 'd', false, true};
  // Its value is a joker's, and yet no joker lies there.
  const OpenCard jokerWithoutItsLook{kNoRank, kJokerSuit, true, false};
  struct Case {
    TakeCard card;
    OpenCard open;
    bool fitsRank = false;
    bool isPointedAt = false;
  };
  // FitsRank ignores ink, and says no on a bare joker, which has no rank. The lesson's answer adds
  // that joker, where it points at a plain, inked or bomb card but not at a link.
  const Case cases[] = {
      {{5, kPlain}, six, true, true},
      {{5, kPlain, true}, six, true, true},
      {{7, Kind::LINK2}, six, true, true},
      {{8, kPlain}, six, false, false},
      {{11, kPlain}, joker, false, true},
      {{11, kPlain, true}, joker, false, true},
      {{5, Kind::BOMB}, joker, false, true},
      {{5, Kind::LINK1}, joker, false, false},
      {{10, kPlain}, jokerBeingCovered, true, true},
      {{11, kPlain}, jokerBeingCovered, false, false},
      {{kAce, kPlain}, {}, false, false},
      {{kKing, kPlain}, {}, false, false},
      {{kAce, kPlain}, jokerWithoutItsLook, false, false},
      {{11, kPlain}, jokerWithoutItsLook, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    EXPECT_EQ(FitsRank(c.card, c.open), c.fitsRank);
    EXPECT_EQ(IsPointedAtByLesson(c.card, c.open), c.isPointedAt);
  }
  EXPECT_TRUE(IsBareJoker(joker));
  EXPECT_FALSE(IsBareJoker(jokerBeingCovered));
  EXPECT_FALSE(IsBareJoker(jokerWithoutItsLook));
}

TEST(TakeRule, TakesTheseKindsOntoAnOpenCardOfAnySuit) {
  const TakeCard cards[] = {{5, Kind::BASE}, {7, Kind::BARRIER},      {5, Kind::RANDOM},
                            {7, Kind::MOVE}, {5, Kind::MULTIBARRIER}, {7, Kind::CURTAIN}};
  for (const TakeCard& card : cards) {
    // Even with the joker's suit the open card counts as a six here, because its joker flags are
    // left out.
    for (const char suit : {'c', 'd', 'h', 's', kJokerSuit, ' '}) {
      SCOPED_TRACE(testing::Message() << "kind " << card.kind << ", suit '" << suit << "'");
      EXPECT_TRUE(FitsOpenCard(card, {6, suit}));
      EXPECT_FALSE(FitsOpenCard(card, {9, suit}));
    }
  }
}

TEST(TakeRule, TellsTheOtherReadersWhatATapOnACardWouldDo) {
  const OpenCard six{6, 'c'};
  struct Case {
    TakeCard card;
    TakeWay way{};
    bool fitsWithoutHelp = false;
    bool isSetOffByTap = false;
  };
  // Ink turns both answers to false, for the bomb too, while the way of taking depends on the kind
  // alone. The link's five is next to the six, but it goes in a pair and so needs help.
  const Case cases[] = {
      {{5, Kind::BASE}, TakeWay::OntoOpenCard, true, false},
      {{8, Kind::BASE}, TakeWay::OntoOpenCard, false, false},
      {{5, Kind::MULTIBARRIER, true}, TakeWay::OntoOpenCard, false, false},
      {{5, Kind::LINK2}, TakeWay::InPair, false, false},
      {{5, Kind::BOMB}, TakeWay::Blast, true, true},
      {{5, Kind::BOMB, true}, TakeWay::Blast, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    EXPECT_EQ(WayOfTaking(c.card.kind), c.way);
    EXPECT_EQ(FitsWithoutHelp(c.card, six), c.fitsWithoutHelp);
    EXPECT_EQ(IsSetOffByTap(c.card), c.isSetOffByTap);
  }
}

}  // namespace
