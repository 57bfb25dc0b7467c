/*
 * Plays small handmade levels and checks what each special kind of card does when it is taken,
 * hammered, counted down or undone. A spot gives column, row, layer, rank and, where needed, the
 * ability and its turns; a higher layer lies on top. LevelGame builds the level around an open
 * card, the tests tap cards by rank, and the checks read the ranks left uncovered, the open card,
 * the combo and the quest counts. The Quickly variants do not wait for the board to come to rest,
 * so they are used to act while a card is still in flight.
 */
#include <gmock/gmock.h>

#include "board/abilities/card_ability.h"
#include "board/board_lock.h"
#include "board/play_state.h"
#include "board/scoring/combo_handler.h"
#include "board/scoring/score_handler.h"
#include "core/navigation/scene.h"
#include "core/pool/tn_pool.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/quests/quest_data.h"
#include "support/level_game.h"

namespace {

using quest_category::Count;
using testing::AnyOf, testing::ElementsAre, testing::IsEmpty;

// Works whatever the rank of the card, unlike a plain tap: a 9 goes while a 5 lies open. Owning
// one hammer is a precondition for the press.
void Hammer(LevelGame& game, Card& card) {
  game.SetOwned("hammer", 1);
  game.Press("hammer");
  game.TapCard(card);
}

// Afterwards the open card is a joker, so the next card tapped need not be a neighbour in rank.
void PlayJoker(LevelGame& game) {
  game.SetOwned("joker", 1);
  game.Press("joker");
}

// Moss shows its layers and the octopus its curtain, each in place of the picture of its row.
TEST(EveryKind, ShowsThePictureOfItsRowUnlessItsClassDrawsItsOwn) {
  std::vector<Spot> spots;
  spots.reserve(Data::kStoredKinds.size());
  // One card for each stored kind, three columns apart in a single row so that none covers
  // another. A kind added to the table is thus tested without a change here.
  for (const Data::CardKind& kind : Data::kStoredKinds) {
    spots.push_back(
        {.x = 3 * static_cast<int>(spots.size()), .y = 2, .rank = 5, .ability = kind.code, .turns = 3});
  }
  LevelGame game(LevelOf(spots), {.openRank = 1});
  // A hidden picture counts as none, even if its sprite still carries the name of an earlier one.
  const auto picture = [](const Card& card) {
    return card.img_ability->GetObject().IsActiveInHierarchy() ? card.img_ability->SpriteName() : "";
  };
  for (const Spot& spot : spots) {
    const Card& card = game.CardAt(spot.x, spot.y);
    SCOPED_TRACE(Data::kCardKinds.at(card.CardAbility).name);
    if (card.CardAbility == Card::MULTIBARRIER) {
      EXPECT_TRUE(card.parentMultiBarrier->IsActiveInHierarchy());
    } else if (card.CardAbility == Card::CURTAIN) {
      EXPECT_TRUE(card.curtain->IsActiveInHierarchy());
    } else {
      EXPECT_EQ(picture(card), Data::kCardKinds.at(card.CardAbility).art);
    }
  }
  // One card is armed and then made plain again, to show that the picture follows each change and
  // that nothing of the bomb stays behind.
  Card& bomb = game.CardAt(spots.front().x, spots.front().y);
  bomb.SetBombAbility();
  EXPECT_EQ(picture(bomb), Data::KindOf(Card::BOMB).art);
  bomb.SetBaseAbility();
  bomb.SetVisible(true);
  EXPECT_EQ(picture(bomb), "");
}

TEST(Seaweed, SpendsTheOpenCardAndLeavesAPlainCard) {
  // The 5 goes onto the 4, and the hit on the 6 then spends that 5, so the 4 is open again. The 6
  // itself stays, now plain, and still covers the 9, which is why only the 6 is listed.
  LevelGame game(LevelOf({{6, 2, 1, 5}, {10, 2, 2, 6, Card::BARRIER}, {11, 3, 1, 9}}), {.openRank = 4});
  game.TapCard(5);
  game.TapCard(6);
  EXPECT_EQ(game.OpenRank(), 4);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(6));
  EXPECT_EQ(game.Uncovered(6).CardAbility, Card::BASE);
  EXPECT_EQ(Count(quest_category::kSeaweed), 1);
  EXPECT_FALSE(game.IsShown("PlayScene/undo"));
}

TEST(Seaweed, AHitLandsTheCardThatIsStillFlying) {
  LevelGame game(LevelOf({{4, 2, 1, 5}, {8, 2, 1, 6}, {12, 2, 1, 7, Card::BARRIER}}), {.openRank = 4});
  for (const int rank : {5, 6, 7}) game.TapCardQuickly(rank);
  game.Settle();
  EXPECT_EQ(game.OpenRank(), 5);
  // Rank and picture are checked apart, since the 6 that was in flight could leave its face
  // behind. The open card goes from 4 to 5 to 6, and the hit on the 7 spends the 6.
  EXPECT_THAT(game.Stock().CurrentDeck->img_card->SpriteName(), testing::StartsWith("5"));
  EXPECT_EQ(game.Board().GetCardCount(), 1);
}

TEST(Moss, LosesOneLayerAHitAndTakesNoSecondHitDuringTheFirst) {
  // The hits use up open cards: the first spends a 5, the second the 7 and the third the last 5.
  // Each of them is a neighbour of 6, so a tap that has no effect cannot be blamed on the rank.
  LevelGame game(LevelOf({{10, 2, 1, 6, Card::MULTIBARRIER, 3}}), {.openRank = 5, .stockRanks = {5, 7, 5}});
  Card& moss = game.Uncovered(6);
  const auto layers = [&] { return std::ranges::count_if(moss.multiBarriers, &Object::IsActiveInHierarchy); };
  game.TapStock();
  EXPECT_EQ(layers(), 3);

  // The 5 that comes back fits too, and the draw shakes the card in the middle of the sweep.
  game.TapCardQuickly(6);
  game.TapStockQuickly();
  game.Wait(0.7);
  // Comes while the first layer is still being swept away, with a fitting 7 open, and must have no
  // effect.
  game.TapCard(6);
  EXPECT_EQ(layers(), 2);

  game.TapCard(6);
  EXPECT_EQ(layers(), 1);
  // The quest counts a moss once, at its last layer, and not once for each hit.
  EXPECT_EQ(Count(quest_category::kMoss3), 0);
  game.TapCard(6);
  EXPECT_EQ(moss.CardAbility, Card::BASE);
  EXPECT_EQ(Count(quest_category::kMoss3), 1);
}

TEST(Moss, TheHammerRemovesItWhole) {
  LevelGame game(LevelOf({{10, 2, 2, 6, Card::MULTIBARRIER, 2}, {11, 3, 1, 9}}));
  Hammer(game, game.Uncovered(6));
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(9));
  // The count goes by the layers that the moss started with, two here and three in the test
  // before, not by the number of hits.
  EXPECT_EQ(Count(quest_category::kMoss2), 1);
}

TEST(Rainbow, CountsTakesAndDrawsAndThenTakesARankNextToAnUncoveredCard) {
  // The count of 3 falls to 2 with the take and to 1 with the first draw. The second draw makes it
  // due: it starts again at 3 and the rank changes. By then the rainbow is the only uncovered
  // card, so its new rank is a neighbour of its own 13. Ranks wrap around, which makes that 12 or
  // 1.
  LevelGame game(LevelOf({{6, 2, 1, 5}, {10, 2, 1, 13, Card::RANDOM, 3, 100}}), {.openRank = 4});
  Card& rainbow = game.Uncovered(13);
  game.TapCard(5);
  EXPECT_EQ(rainbow.TextTurn().Text(), "2");
  game.TapStock();
  EXPECT_EQ(rainbow.TextTurn().Text(), "1");
  EXPECT_EQ(rainbow.CardNumber, 13);
  game.TapStock();
  EXPECT_EQ(rainbow.TextTurn().Text(), "3");
  EXPECT_THAT(rainbow.CardNumber, AnyOf(12, 1));
}

TEST(Bubble, TradesValuesWithAPlainCardEvenACoveredOne) {
  // The bubble falls due with the very first take. The barrier is uncovered but not plain, so the
  // covered 11 is the only partner, and 9 and 11 change places.
  LevelGame game(
      LevelOf({{2, 2, 1, 5}, {6, 2, 1, 9, Card::MOVE, 1}, {12, 2, 2, 1, Card::BARRIER}, {13, 3, 1, 11}}),
      {.openRank = 4});
  game.TapCard(5);
  const Card &bubble = game.CardAt(6, 2), &covered = game.CardAt(13, 3);
  EXPECT_EQ(bubble.CardNumber, 11);
  EXPECT_EQ(bubble.CardAbility, Card::MOVE);
  EXPECT_EQ(covered.CardNumber, 9);
  // A covered card must keep showing its back, or the trade would give away its new rank.
  EXPECT_EQ(covered.img_card->SpriteName(), kBackSprite);
  EXPECT_TRUE(covered.img_card->IsActiveAndEnabled());
}

TEST(Bubble, StaysPutWithoutAPartnerAndAPeriodOfZeroNeverFallsDue) {
  // The only other card is not plain, so the bubble keeps its 9 and merely starts its count again
  // at 1. The rainbow has a period of 0 and 100 as its last value, and still keeps its 2.
  LevelGame game(LevelOf({{6, 2, 1, 9, Card::MOVE, 1}, {12, 2, 1, 2, Card::RANDOM, 0, 100}}));
  game.TapStock();
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(9, 2));
  EXPECT_EQ(game.Uncovered(9).TextTurn().Text(), "1");
}

TEST(BoardEffects, InputStaysLockedUntilTheLastHasEnded) {
  // One take makes both the bubble and the rainbow due. The lock still holds at 0.8 and is gone at
  // 1.1, so an effect that ends early must not release it for the other.
  LevelGame game(
      LevelOf({{2, 2, 1, 5}, {6, 2, 1, 9, Card::MOVE, 1}, {10, 2, 1, 9, Card::RANDOM, 1}, {14, 2, 1, 2}}),
      {.openRank = 4});
  game.TapCardQuickly(5);
  game.Wait(0.8);
  EXPECT_TRUE(Scene::IsLocked());
  game.Wait(0.3);
  EXPECT_FALSE(Scene::IsLocked());
}

TEST(BoardEffects, EndWhenTheLevelIsLeft) {
  LevelGame game(LevelOf({{2, 2, 1, 5, Card::BARRIER},
                          {6, 2, 1, 9, Card::MOVE, 1},
                          {10, 2, 1, 9, Card::RANDOM, 1},
                          {14, 2, 1, 2}}),
                 {.openRank = 4});
  game.TapCardQuickly(5);
  // A short change brings the new level in while the barrier, the bubble and the rainbow are still
  // busy with the old one.
  Scene::SetSceneChangeTime(0.1f);
  game.Enter(Row({3, 8, 10, 12}));
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(3, 8, 10, 12));
  // Four cards in use are exactly those of the new row; a card kept by an unfinished effect would
  // make it more.
  EXPECT_EQ(TNPool::GetUsingItems(Card::kPoolItem).size(), 4u);
  EXPECT_THAT(TNPool::GetUsingItems("CardMoveEffect"), IsEmpty());
  EXPECT_FALSE(Scene::IsLocked());
}

TEST(FishAndCrab, LeaveTogetherWhateverTheirRanksAndKeepTheOpenCard) {
  for (const int tapped : {8, 11}) {
    // The 11 starts under the 5, so the first tap on the 8 finds no uncovered partner and takes
    // nothing. Once the 5 has gone, either of the pair takes both, though neither 8 nor 11 is next
    // to the open 5. The 13 has no partner left and stays.
    LevelGame game(LevelOf({{2, 1, 2, 5},
                            {3, 2, 1, 11, Card::LINK2},
                            {8, 1, 2, 8, Card::LINK1},
                            {9, 2, 1, 2},
                            {14, 2, 1, 13, Card::LINK1}}),
                   {.openRank = 4});
    game.TapCard(8);
    EXPECT_EQ(game.Board().GetCardCount(), 5);

    game.TapCard(5);
    game.TapCard(tapped);
    EXPECT_THAT(game.UncoveredRanks(), ElementsAre(2, 13));
    EXPECT_THAT(game.Uncovered(2).img_card->SpriteName(), testing::StartsWith("2"));
    EXPECT_EQ(game.OpenRank(), 5);
    EXPECT_EQ(Count(quest_category::kFishAndCrab), 1);
    // One for the 5 and one for the pair, which counts as a single take.
    EXPECT_EQ(game.Get<ComboHandler>("PlayScene").ContinueusCombo(), 2);
  }
}

// As a new kind would: the card leaves as a plain card does, and takes another with it.
class TakesAnother final : public ICardAbility {
 public:
  explicit TakesAnother(Card& other) : other(other) {}

  // Both cards are uncovered from, so what lay beneath either becomes playable, and then the board
  // is told to remove the other as well. The tapped card itself is removed by whoever called this.
  void UpdateCard(Card& card) override {
    Uncover(card);
    Uncover(*other);
    CardHandler::Instance().TakeAlong(*other);
  }

 private:
  Ref<Card> other;
};

Card& TakingAnother(Card& card, Card& other) {
  // Only the behaviour is replaced. CardAbility keeps its value, so code that looks at the kind
  // still sees the card as it was.
  card.ability = std::make_shared<TakesAnother>(other);
  return card;
}

TEST(ACardTakenAlong, CountsAndScoresAsATakeOfItsOwnAndCannotBeUndone) {
  for (const bool isHammered : {false, true}) {
    SCOPED_TRACE(isHammered ? "hammered" : "tapped");
    LevelGame game(LevelOf({{3, 2, 2, 5}, {4, 1, 1, 11}, {9, 2, 2, 8, Card::RANDOM, 5}, {10, 1, 1, 2}}),
                   {.openRank = 4});
    // With an undo in stock, a missing button can only mean that the take cannot be undone.
    game.SetOwned("undo", 1);
    Card& taker = TakingAnother(game.Uncovered(5), game.Uncovered(8));
    isHammered ? Hammer(game, taker) : game.TapCard(taker);

    EXPECT_THAT(game.UncoveredRanks(), ElementsAre(11, 2));
    EXPECT_EQ(game.Board().GetCardCount(), 2);
    // The hammer leaves the 4 open, while a tap puts the 5 on it. The card taken along, an 8, does
    // not become the open card in either case.
    EXPECT_EQ(game.OpenRank(), isHammered ? 4 : 5);
    EXPECT_EQ(game.Get<ComboHandler>("PlayScene").ContinueusCombo(), 2);
    // The second card scores as the next step of the combo, 20 after 10, and not as a bonus on the
    // first.
    EXPECT_EQ(game.Get<ScoreHandler>("PlayScene").CurrentScore(), 10 + 20);
    EXPECT_FALSE(game.IsShown("PlayScene/undo"));
  }
}

TEST(ACardTakenAlong, LeavesWithTheCardThatTakesItAndTheLevelEndsWhenBothHaveGone) {
  LevelGame game(LevelOf({{3, 2, 1, 5}, {9, 2, 1, 8}}), {.openRank = 4});
  TakingAnother(game.Uncovered(5), game.Uncovered(8));
  game.TapCardQuickly(5);
  // Cards in flight are no longer uncovered but still count as on the board. The level may end
  // only when that count reaches 0, after both have landed.
  EXPECT_EQ(game.Board().GetCardCount(), 2);
  EXPECT_THAT(game.UncoveredRanks(), IsEmpty());
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("LevelClear"); }));
  EXPECT_EQ(game.Board().GetCardCount(), 0);
}

TEST(Octopus, InksWithinTwoCellsUntilEveryOctopusNearHasGone) {
  // The 6 lies two columns and two rows from each octopus, just within reach of both. The 12 is
  // three columns from the nearer one and stays clear. Taking the first octopus therefore leaves
  // the 6 inked by the second, and it cannot be taken until the hammer has removed that one.
  LevelGame game(
      LevelOf({{6, 0, 1, 5, Card::CURTAIN}, {8, 2, 1, 6}, {10, 4, 1, 9, Card::CURTAIN}, {3, 0, 1, 12}}),
      {.openRank = 4});
  EXPECT_FALSE(game.Uncovered(12).IsInkedCard());
  game.TapCard(5);
  game.TapCard(6);
  // The list goes by the places of the cards and not by the order of the spots: the 12 comes last
  // above but lies farthest left.
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(12, 6, 9));

  Hammer(game, game.Uncovered(9));
  game.TapCard(6);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(12));
  EXPECT_EQ(Count(quest_category::kCurtain), 2);
}

TEST(Octopus, InkStopsACountdownAndALinkButNotAJoker) {
  // The 3 and the 7 both lie two columns from the octopus. The draw would make the 3 due and give
  // it a new rank, and the tap on the 12 would take the 7 with it, but the ink prevents both.
  // After the joker the 3 can be taken in spite of its ink.
  LevelGame game(LevelOf({{8, 2, 1, 9, Card::CURTAIN},
                          {6, 2, 1, 3, Card::RANDOM, 1},
                          {10, 2, 1, 7, Card::LINK1},
                          {16, 2, 1, 12, Card::LINK2}}));
  game.TapStock();
  game.TapCard(12);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(3, 9, 7, 12));
  PlayJoker(game);
  game.TapCard(3);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(9, 7, 12));
}

TEST(Octopus, AnUndoLiftsTheInkOfACoveredOctopusAndLetsCardsBeInkedAgain) {
  // Under the 5 lie an octopus, and a 2 within reach of a second one.
  LevelGame game(LevelOf({{9, 1, 2, 5},
                          {8, 2, 1, 9, Card::CURTAIN},
                          {10, 2, 1, 2},
                          {6, 2, 1, 12},
                          {12, 4, 1, 10, Card::CURTAIN}}),
                 {.openRank = 4});
  game.SetOwned("undo", 1);
  game.TapCard(5);
  EXPECT_TRUE(game.Uncovered(12).IsInkedCard());
  game.Press("undo");
  // The undo covers the first octopus again, and a covered one inks nothing. The 12 is six columns
  // from the second, so its ink came from the first alone.
  EXPECT_FALSE(game.Uncovered(12).IsInkedCard());

  game.TapCard(5);
  EXPECT_TRUE(game.Uncovered(12).IsInkedCard());
  Hammer(game, game.Uncovered(9));
  // Removing the first octopus must not wipe the 2, which lies two columns and two rows from the
  // second.
  EXPECT_TRUE(game.Uncovered(2).IsInkedCard());
}

TEST(Bomb, TakesTheCardsBesideItAndThoseUnderItAlone) {
  LevelGame game(LevelOf({{10, 2, 3, 1},
                          {9, 3, 2, 2},   // Under the bomb alone,
                          {8, 4, 1, 3},   // and what that uncovers.
                          {11, 3, 2, 4},  // Under the bomb and
                          {12, 4, 3, 5},  // this one, which is two cells away diagonally.
                          {10, 0, 3, 6},  // Beside the bomb.
                          {8, 1, 1, 7},   // One row off.
                          {12, 2, 1, 8, Card::LINK1}}));
  game.Uncovered(1).SetBombAbility();
  game.TapCard(1);
  // The bomb, the 2 and the 6 go, three of the eight cards, hence a combo of 3. The 4 still lies
  // under the 5, and the link card under the 4, so both are on the board but not listed.
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(7, 3, 5));
  EXPECT_EQ(game.Board().GetCardCount(), 5);
  EXPECT_EQ(game.Get<ComboHandler>("PlayScene").ContinueusCombo(), 3);
}

TEST(Bomb, SparesALinkCardAndACardInFlight) {
  // The 5 lies beside the bomb but is already in flight when it goes off. A combo of 2 means that
  // it was not taken a second time.
  LevelGame game(LevelOf({{8, 2, 1, 5}, {10, 2, 1, 1}, {12, 2, 1, 8, Card::LINK1}}), {.openRank = 4});
  game.Uncovered(1).SetBombAbility();
  game.TapCardQuickly(5);
  game.TapCard(1);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(8));
  EXPECT_EQ(game.Get<ComboHandler>("PlayScene").ContinueusCombo(), 2);
}

TEST(Bomb, AnOctopusThatItBlowsAwayLeavesNoInk) {
  // The octopus lies within the bomb's reach, and the 6 within that of the octopus but four
  // columns from the bomb. So the 6 must survive, and without ink.
  LevelGame game(LevelOf({{8, 2, 1, 1}, {10, 2, 1, 9, Card::CURTAIN}, {12, 2, 1, 6}}));
  // Arming wipes the ink off the bomb itself.
  game.Uncovered(1).SetBombAbility();
  game.TapCard(1);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(6));
  EXPECT_FALSE(game.Uncovered(6).IsInkedCard());
}

TEST(Bomb, ComesFromTheBoosterNeverFromARecordAndCanWinTheLevel) {
  // The record asks for a bomb outright, yet the first count below must be 0. The two cards lie
  // side by side, so whichever of them the booster arms takes the other too.
  const Data::Level level = LevelOf({{8, 2, 1, 1, Card::BOMB}, {10, 2, 1, 9}});
  const auto bombs = [] {
    return std::ranges::count(LevelGame::Board().CardList(), Card::BOMB,
                              [](const auto& card) { return card->CardAbility; });
  };
  LevelGame game(level);
  EXPECT_EQ(bombs(), 0);
  game.SetOwned("bomb", 1);
  game.Enter(level, {.openRank = 5, .boosters = {PlayState::ITEM::NONE, PlayState::ITEM::BOMB}});
  EXPECT_EQ(bombs(), 1);
  // With a 5 open neither the 1 nor the 9 fits, so the one playable card is the bomb.
  game.TapCard(*game.PlayableCards().at(0));
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("LevelClear"); }));
}

}  // namespace
