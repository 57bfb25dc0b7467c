/*
 * Checks the items a player can use during an attempt: undo, extra cards, joker, hammer, wave and
 * the boosters chosen beforehand. The tests set what is owned, deal a small board and press the
 * buttons, then compare coins, counts and cards. Most boards come with a stock that fits nothing,
 * so a change on the board must come from the item. Prices follow from the fixture level's cost of
 * 1000 coins.
 */
#include "play/play_helpers.h"

using testing::ElementsAre;

namespace {

// Five draws, none of which fits a 5 or a 6.
const Attempt kNoLuck{.openRank = 10, .stockRanks = {10, 10, 10, 10, 10}};

TEST(UndoButton, SpendsAnOwnedUndoFirstAndThenCostsMoreEachTime) {
  PlayGame game(Row({5}), kNoLuck);
  game.SetOwned("coin", 1500);
  game.SetOwned("undo", 1);
  EXPECT_FALSE(game.IsShown("PlayScene/undo"));

  // The owned undo costs nothing but still counts as the first step of 200. The next ones cost 400
  // and 800: 1500, 1100, 300.
  for (const int coinsLeft : {1500, 1100, 300}) {
    game.TapStock();
    game.Press("undo");
    EXPECT_EQ(Coins(), coinsLeft);
    EXPECT_EQ(game.Stock().GetCardCount(), 5);
    EXPECT_FALSE(game.IsShown("PlayScene/undo"));
  }

  game.TapStock();
  // The price has reached its top and stays at 800. With 300 coins the store opens instead, and
  // the drawn card is not put back.
  EXPECT_EQ(game.TextOf("PlayScene/undo/price"), "800");
  game.Tap("PlayScene/undo");
  lobby::AwaitPopup(game, "StorePopup");
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(game.Stock().GetCardCount(), 4);
}

TEST(UndoButton, CatchesOnlyTheLastOfTheCardsInFlight) {
  PlayGame game(Row({5, 6, 12}), {.openRank = 4});
  game.TapCardQuickly(5);
  game.TapCardQuickly(6);
  game.Press("undo");
  // The 6 returns to the board while the 5 lands and becomes the open card.
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(6, 12));
  EXPECT_EQ(game.Board().GetCardCount(), 2);
  EXPECT_EQ(game.OpenRank(), 5);
}

TEST(ExtraCards, AVideoGivesThreeOnceAndThenAPackOfFiveCostsTheSecondPrice) {
  PlayGame game(Row({5}), kNoLuck);
  game.SetOwned("coin", 5000);
  DrawAll(game);
  EXPECT_FALSE(game.IsShown("PlayScene/moreCardsVideo"));
  // The video button comes some time after the last draw, so its absence just before proves
  // nothing about the offer.
  game.Wait(1.6);
  game.Tap("PlayScene/moreCardsVideo");
  shop::WatchVideo(game);
  game.Settle();
  EXPECT_EQ(game.Stock().GetCardCount(), 3);
  EXPECT_EQ(game.Stock().CarddeckChancePercent(), 30);
  EXPECT_EQ(Coins(), 5000);

  DrawAll(game);
  game.Wait(1.6);
  EXPECT_FALSE(game.IsShown("PlayScene/moreCardsVideo"));
  game.Press("moreCards");
  EXPECT_EQ(game.Stock().GetCardCount(), 5);
  // The paid pack raises the chance by a fifth, from 30 to 36.
  EXPECT_EQ(game.Stock().CarddeckChancePercent(), 36);
  // The video pack has used up the first price of 1330, so this one costs 2000.
  EXPECT_EQ(Coins(), 3000);
  EXPECT_FALSE(game.IsShown("PlayScene/endGame"));
}

TEST(ExtraCards, APaidPackEndsTheVideoOfferUntilTheNextDay) {
  PlayGame game(Row({5}), kNoLuck);
  game.SetOwned("coin", 5000);
  // Empties the stock and waits out the delay of the button, so a false answer means that there is
  // no offer.
  const auto isOffered = [&] {
    DrawAll(game);
    game.Wait(1.6);
    return game.IsShown("PlayScene/moreCardsVideo");
  };
  EXPECT_TRUE(isOffered());
  game.Press("moreCards");
  EXPECT_EQ(Coins(), 5000 - kFirstPack);

  game.Enter(Row({5}), kNoLuck);
  // A new attempt on the same day does not bring the offer back; the moved clock does.
  EXPECT_FALSE(isOffered());
  game.MoveClock(TimeSpan::Days(1));
  game.Enter(Row({5}), kNoLuck);
  EXPECT_TRUE(isOffered());
}

TEST(ExtraCards, TheLateVideoButtonStaysAwayOnceTheLastDrawIsUndone) {
  PlayGame game(Row({5}), kNoLuck);
  game.SetOwned("coin", 5000);
  DrawAll(game);
  // The undo comes before the delayed button is due, and the wait then goes past that moment. With
  // a card back in the stock, none of the three offers may show.
  game.Press("undo");
  game.Wait(2);
  for (const char* button : {"moreCardsVideo", "moreCards", "endGame"}) {
    EXPECT_FALSE(game.IsShown(fmt::format("PlayScene/{}", button))) << button;
  }
}

TEST(JokerButton, IsSoldFromTheFifthLevelOfTheSecondPackage) {
  // Indices count from zero: package 1, level 4 is the fifth level of the second package, and
  // level 3 is still one too early.
  PlayGame game(Placed(Row({5, 9}), 1, 3));
  EXPECT_FALSE(game.IsShown("PlayScene/joker"));
  game.Enter(Placed(Row({5, 9}), 1, 4));
  EXPECT_TRUE(game.IsShown("PlayScene/joker"));

  game.Enter(Row({5, 9}), {.openRank = 1});
  game.SetOwned("coin", 2000);
  game.Press("joker");
  EXPECT_EQ(Coins(), 2000 - kJokerPrice);
  // A 9 does not fit on a 1, so it is the joker that takes it.
  game.TapCard(9);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(5));
}

TEST(HammerButton, IsArmedByAPurchaseBlocksTheStockAndIsSpentOnlyByAHit) {
  PlayGame game(Row({5, 9}), kNoLuck);
  game.SetOwned("hammer", 0);
  game.SetOwned("coin", 9000);
  game.Tap("PlayScene/hammer");
  game.Tap("BoosterPopup/buy");
  lobby::AwaitNoPopup(game);
  EXPECT_EQ(Coins(), 0);
  // Buying arms the hammer at once, without another tap on its button.
  EXPECT_EQ(*PlayState::UsingItem, PlayState::ITEM::HAMMER);
  EXPECT_FALSE(game.CanTap("PlayScene/stock"));

  // A second tap puts the hammer down: the stock is free again and all three are still there.
  game.Tap("PlayScene/hammer");
  EXPECT_TRUE(game.CanTap("PlayScene/stock"));
  EXPECT_EQ(game.TextOf("PlayScene/hammer/count"), "3");

  game.Tap("PlayScene/hammer");
  game.TapCard(5);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(9));
  EXPECT_EQ(game.TextOf("PlayScene/hammer/count"), "2");
  EXPECT_EQ(*PlayState::UsingItem, PlayState::ITEM::NONE);
  EXPECT_TRUE(Prefs::HasKey("used_hammer_item"));
}

TEST(WaveButton, WaitsForASecondPressAfterAPurchase) {
  PlayGame game(Row({5, 9}), kNoLuck);
  game.SetOwned("wave", 0);
  // One coin short of the price, so the first attempt to buy leads to the store.
  game.SetOwned("coin", 11999);
  game.Tap("PlayScene/wave");
  game.Tap("BoosterPopup/buy");
  lobby::AwaitPopup(game, "StorePopup");
  game.Tap("StorePopup/close");
  game.SetOwned("coin", 12000);
  game.Tap("BoosterPopup/buy");
  lobby::AwaitNoPopup(game);
  // Unlike the hammer, the wave is not used by the purchase itself; the cards are still the same.
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(5, 9));

  game.Press("wave");
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(11, 12));
  // Three came with the purchase and one has been used.
  EXPECT_EQ(game.Owned("wave"), 2);
}

TEST(Boosters, AreSpentOnceTheDealIsOver) {
  using ITEM = PlayState::ITEM;
  PlayGame game;
  game.SetOwned("highlight", 2);
  game.SetOwned("bomb", 1);
  game.Enter(Row({5}), {.boosters = {ITEM::HIGHLIGHT, ITEM::BOMB}});
  EXPECT_EQ(game.Owned("highlight"), 1);
  EXPECT_EQ(game.Owned("bomb"), 0);
  // The row has one card, so the bomb can only land on the 5.
  EXPECT_EQ(game.Uncovered(5).CardAbility, Card::BOMB);
}

}  // namespace
