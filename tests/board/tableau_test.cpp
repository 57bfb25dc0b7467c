/*
 * Plays small boards through LevelGame and checks what a move does to the cards, hints, combo and
 * score. A record gives a card's x, y, layer and rank, then its ability if it has one; a card on
 * layer 2 can cover its neighbours on layer 1. The open rank is fixed, so it is known which taps
 * fit. The quick taps return while the card still flies, which the tests of overlapping moves
 * depend on, whereas the others wait for the move to finish.
 */
#include <gmock/gmock.h>

#include "board/hints/card_hint_handler.h"
#include "board/play_state.h"
#include "board/scoring/combo_handler.h"
#include "board/scoring/score_handler.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "support/level_game.h"

namespace {

using testing::ElementsAre, testing::IsSupersetOf;
using ITEM = PlayState::ITEM;

// What the markers lie on: the ranks of cards, or 0 for the stock.
std::vector<int> HintedRanks(LevelGame& game) {
  // The hint markers follow the board over the next frames, so they are read only after two of
  // them.
  game.Frames(2);
  std::vector<int> ranks;
  for (const Ref<Object>& marker : game.Get<CardHintHandler>("PlayScene").Hints()) {
    // A marker that matches no visible card keeps 0, which the tests read as the stock.
    int rank = 0;
    for (const Ref<Card>& card : game.Board().VisibleCardList()) {
      // Only x and y are compared, as a marker may lie at another depth than its card.
      const Vec2 apart(card->GetTransform().Position() - marker->GetTransform().Position());
      if (glm::length(apart) < 0.01f) rank = card->CardNumber;
    }
    ranks.push_back(rank);
  }
  return ranks;
}

TEST(Tableau, ACardTurnsUpWhenTheLastCardOnItGoes) {
  // The records come top first and bottom first, so that links are made both ways.
  LevelGame game(LevelOf({{9, 1, 2, 13}, {10, 2, 1, 7}, {11, 1, 2, 1}, {16, 2, 1, 9}}), {.openRank = 12});
  EXPECT_EQ(game.CardAt(10, 2).img_card->SpriteName(), kBackSprite);

  // The ace does not fit the queen, so the tap only shakes it. Once the king is taken, the ace
  // fits by wrapping round.
  game.TapCard(1);
  EXPECT_THAT(game.TakeSounds(), ElementsAre("card_shake"));
  game.TapCard(13);
  // The seven lies under both the king and the ace, so it stays hidden while one of them is left.
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(1, 9));
  game.TapCard(1);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(7, 9));
  EXPECT_THAT(game.Uncovered(7).img_card->SpriteName(), testing::StartsWith("7"));
  // The suit letter has to follow the 1 at once, or a ten, jack, queen or king would match too.
  EXPECT_THAT(game.Stock().CurrentDeck->img_card->SpriteName(), testing::MatchesRegex("1[cdhs]"));
}

TEST(Tableau, CardsCanBeTakenWhileEarlierOnesFlyButTheStockWaits) {
  LevelGame game(Row({5, 6, 7, 11}), {.openRank = 4});
  for (const int rank : {5, 6, 7}) game.TapCardQuickly(rank);
  EXPECT_EQ(game.Stock().moveToDeckList.size(), 3u);
  // Refused while the three cards are in the air: afterwards the seven is still open and the stock
  // still has its five cards.
  game.TapStockQuickly();
  game.Settle();
  EXPECT_EQ(game.OpenRank(), 7);
  EXPECT_EQ(game.Stock().GetCardCount(), 5);
  EXPECT_EQ(game.Board().GetCardCount(), 1);
}

TEST(Tableau, TheBoardChanceMakesAnUncoveredCardFitTheTakenOne) {
  Data::Level level = Tower({13, 7, 7});
  level.boardChancePercent = 100;
  LevelGame game(level, {.openRank = 12});
  game.TapCard(13);
  // The seven below does not fit the king, so it is dealt anew as the ace, the rank above.
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(1));
}

// As a test driver reads it.
std::string IsFaceUp(const Card& card) { return (*card.Class().FindProperty("IsFaceUp"))(card); }

TEST(Tableau, AnUndoRestoresTheCardItsPlaceAndWhatItCovered) {
  LevelGame game(Tower({5, 6, 7}), {.openRank = 4});
  // One undo for each round of the loop.
  game.SetOwned("undo", 2);
  const Vec3 place = game.Uncovered(5).GetTransform().Position();
  EXPECT_EQ(IsFaceUp(game.Uncovered(5)), "True");
  EXPECT_EQ(IsFaceUp(game.Uncovered(5).GetBottomCard(0)), "False");
  // The second round undoes the move while the card is still in the air and must end in the same
  // state as the first.
  for (const bool isStillFlying : {false, true}) {
    isStillFlying ? game.TapCardQuickly(5) : game.TapCard(5);
    game.Press("undo");
    EXPECT_THAT(game.UncoveredRanks(), ElementsAre(5));
    EXPECT_EQ(game.Board().GetCardCount(), 3);
    EXPECT_EQ(game.OpenRank(), 4);
    // Looked up again in each round, since the undo has put the card back on the board.
    const Card& undone = game.Uncovered(5);
    EXPECT_LT(glm::distance(undone.GetTransform().Position(), place), 0.001f);
    EXPECT_EQ(IsFaceUp(undone), "True");
    EXPECT_EQ(undone.GetBottomCard(0).img_card->SpriteName(), kBackSprite);
    EXPECT_EQ(IsFaceUp(undone.GetBottomCard(0)), "False");
  }
}

TEST(Tableau, TheWaveDealsARunOnFourCardsAndSparesOneInFlight) {
  LevelGame game(LevelOf({{0, 2, 1, 12},
                          {2, 2, 1, 7, Card::LINK1},
                          {4, 2, 1, 7},
                          {6, 2, 1, 7},
                          {8, 2, 1, 7},
                          {10, 2, 1, 7},
                          {12, 2, 1, 7}}),
                 {.openRank = 11});
  game.SetOwned("wave", 1);
  game.TapCardQuickly(12);
  game.Press("wave");
  // The run continues from the twelve in flight: 13, then 1, 2 and 3. The link at the front is
  // passed over, and the fifth plain seven stays as it was because four cards are the limit.
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(7, 13, 1, 2, 3, 7));
  EXPECT_THAT(game.Stock().CurrentDeck->img_card->SpriteName(), testing::StartsWith("12"));
}

TEST(Tableau, ABoardAtRestIsStill) {
  LevelGame game(LevelOf({{0, 2, 1, 5},
                          {4, 2, 1, 6},
                          {8, 2, 1, 9, Card::MOVE, 9},
                          {12, 2, 1, 9, Card::RANDOM, 9},
                          {16, 2, 1, 9, Card::CURTAIN},
                          {18, 2, 1, 9}}),
                 {.openRank = 4, .boosters = {ITEM::HIGHLIGHT, ITEM::NONE}});
  // Adds a bomb to the kinds on the board, so that its look has to come to rest too.
  game.Uncovered(6).SetBombAbility();
  game.TapCard(5);
  // Long enough for the flight and what the move sets off to end; after that, seven more frames
  // have to draw exactly the same picture.
  game.Wait(8);
  const auto before = engine::DrawList::OfScreen();
  game.Frames(7);
  EXPECT_TRUE(engine::DrawList::OfScreen() == before);
}

TEST(Hints, FollowEveryMoveAndFallBackToTheStock) {
  LevelGame game(
      LevelOf({{2, 2, 1, 1}, {6, 2, 1, 12}, {10, 2, 1, 12, Card::LINK1}, {14, 2, 1, 1, Card::LINK2}}),
      {.openRank = 13, .stockRanks = {11}, .boosters = {ITEM::HIGHLIGHT, ITEM::NONE}});
  game.SetOwned("undo", 2);
  EXPECT_THAT(HintedRanks(game), ElementsAre(1, 12));
  game.TapCard(1);
  EXPECT_THAT(HintedRanks(game), ElementsAre(0));
  game.Press("undo");
  // The same two cards as at first, but the ace that was put back now comes last.
  EXPECT_THAT(HintedRanks(game), ElementsAre(12, 1));
  game.TapStock();
  // The stock gives the jack, which the queen fits and the ace does not.
  EXPECT_THAT(HintedRanks(game), ElementsAre(12));
  game.Press("undo");
  EXPECT_THAT(HintedRanks(game), ElementsAre(12, 1));
}

TEST(Hints, PassOverACardThatTheSameMoveInks) {
  LevelGame game(LevelOf({{9, 1, 2, 5}, {10, 2, 1, 9, Card::CURTAIN}, {12, 2, 1, 6}}),
                 {.openRank = 4, .boosters = {ITEM::HIGHLIGHT, ITEM::NONE}});
  // Taking the five uncovers the curtain, which inks the six two columns away. The six would fit
  // the five by rank, yet the hint has to go to the stock.
  game.TapCard(5);
  EXPECT_THAT(HintedRanks(game), ElementsAre(0));
}

TEST(Combo, PaysMoreForEachTakeAndABonusAtEveryFifth) {
  LevelGame game(Row({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}), {.openRank = 13, .stockRanks = {11}});
  const int coins = game.Owned("coin");
  for (int rank = 1; rank <= 5; ++rank) game.TapCardQuickly(rank);
  // 1 + 2 + 3 + 4 + 5 coins are paid at once; the bonus of 100 arrives only later, hence the wait.
  EXPECT_EQ(game.Owned("coin") - coins, 15);
  game.Wait(1.3);
  EXPECT_EQ(game.Owned("coin") - coins, 15 + 100);
  EXPECT_THAT(game.TakeSounds(),
              IsSupersetOf({"combo1", "combo2", "combo3", "combo4", "combo5", "combo_gauge"}));
  // The fifth take fills the row of pips, and the bonus empties it again.
  EXPECT_FALSE(game.IsShown("combo/pip1/lit"));

  for (int rank = 6; rank <= 10; ++rank) game.TapCard(rank);
  game.Wait(1);
  // 55 is the sum of 1 to 10, for takes that count on past the first bonus. The second bonus is
  // 120.
  EXPECT_EQ(*PlayState::gainCoins, 55 + 100 + 120);
  EXPECT_EQ(game.Get<ComboHandler>("PlayScene").SumComboCount(), 2);

  game.TapStock();
  game.TapCardQuickly(12);
  // The draw broke the combo, so the next take pays 1 again and lights only the first pip.
  EXPECT_EQ(*PlayState::gainCoins, 275 + 1);
  EXPECT_TRUE(game.IsShown("combo/pip1/lit"));
  EXPECT_FALSE(game.IsShown("combo/pip2/lit"));
}

TEST(Score, TheBarTrailsTheScoreAndLightsEachStarInTurn) {
  Data::Level level = Row({5, 6});
  level.star1Score = 20;
  level.star2Score = 60;
  level.star3Score = 100;
  level.carddeckcount = 3;
  LevelGame game(level, {.openRank = 4});
  const auto& score = game.Get<ScoreHandler>("PlayScene");
  game.TapCardQuickly(5);
  game.TapCardQuickly(6);
  // The two cards reach the 20 points of the first star exactly. The count knows this at once,
  // while the bar has still to get there.
  EXPECT_EQ(score.StarCount(), 1);
  EXPECT_FALSE(game.IsShown("score/star1/lit"));
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("score/star1/lit"); }, 1.2));

  // The two cards of the stock add 20 and 40.
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("LevelClear"); }));
  // 20 from the board and 20 + 40 from the stock pass the second star at 60 but not the third at
  // 100.
  EXPECT_EQ(score.CurrentScore(), 80);
  EXPECT_TRUE(game.IsShown("score/star2/lit"));
  EXPECT_FALSE(game.IsShown("score/star3/lit"));
  EXPECT_EQ(std::ranges::count(game.TakeSounds(), "star"), 2);
  // 1 + 2 for the two takes, 10 + 20 for the two cards left in the stock, and 500 on top.
  EXPECT_EQ(*PlayState::gainCoins, (1 + 2) + (10 + 20) + 500);
}

}  // namespace
