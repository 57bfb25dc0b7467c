/*
 * Checks the price steps and the stock chance as plain calculations, without a running game.
 */
#include "play/items/item_prices.h"

#include <gtest/gtest.h>

#include <array>

TEST(ItemPrices, RiseAlongTheCampaignAndWithEachPurchase) {
  struct Case {
    int levelNumber;
    std::array<int, 4> undo, moreCards;
    int joker;
  };
  // The level numbers lie on both sides of each price change. With a cost of 300, the undo at
  // level 21 takes 20, 40 and then 80 percent.
  const Case cases[] = {
      {20, {30, 60, 120, 120}, {150, 240, 300, 300}, 150},
      {21, {60, 120, 240, 240}, {400, 600, 810, 810}, 450},
      {50, {60, 120, 240, 240}, {400, 600, 810, 810}, 450},
      {51, {80, 150, 300, 300}, {600, 900, 1200, 1200}, 900},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.levelNumber);
    const ItemPrices prices{.levelNumber = expected.levelNumber, .levelCost = 300};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(prices.Undo(i + 1), expected.undo[i]);
      EXPECT_EQ(prices.MoreCards(i + 1), expected.moreCards[i]);
    }
    EXPECT_EQ(prices.Joker(), expected.joker);
  }
}

TEST(ItemPrices, EachPackOfExtraCardsMakesTheStockKinder) {
  int percent = RaisedStockChance(20, true);
  // Each further pack adds a fifth, rounded down: 72 becomes 86, and 103 is cut to 100.
  for (const int expected : {50, 60, 72, 86, 100, 100}) {
    EXPECT_EQ(percent, expected);
    percent = RaisedStockChance(percent, false);
  }
}
