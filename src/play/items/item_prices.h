#pragma once

// What help costs during a level, in coins. Prices follow the level's cost, rise along the campaign and, for
// undo and extra cards, with each purchase of an attempt (`purchase` is 1 for the first).
struct ItemPrices {
  int Undo(int purchase) const;
  int MoreCards(int purchase) const;
  int Joker() const;

  // Counted from 1 through all packages.
  int levelNumber = 1;
  int levelCost = 0;
};

// The stock's chance in percent once a pack of extra cards has arrived.
int RaisedStockChance(int percent, bool isFirstPack);
