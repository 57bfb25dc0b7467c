#pragma once

#include <string>
#include <utility>
#include <vector>

// The level database: a tree of plain values, loaded once and then shared read-only. The build tools use
// these records too, so this header needs nothing of the game or the engine at link time.
//
// Three kinds of entry also have a save record (save_records.h), which only the game can reach: record()
// reads it on first use, and SaveContext() stores it after a change.
namespace Data {

// A string that also knows whether it was ever given: the stored forms leave out an absent text but write
// one that is merely empty. Both read as "".
class Text : public std::string {
 public:
  Text() = default;
  Text(std::string text) : std::string(std::move(text)), given_(true) {}
  Text(const char* text) : Text(std::string(text)) {}

  bool IsPresent() const { return given_ || !empty(); }
  // The text alone, for what has no use for the mark.
  const std::string& String() const { return *this; }

 private:
  bool given_ = false;
};

// One card of a level's board.
struct CardData {
  // The card's cell, which is also its identity: grid column, grid row and layer (1 is the lowest).
  int x = 0;
  int y = 0;
  int z = 0;
  int cardNumber = 0;           // Rank 1-13, or 0 for a rank chosen at the deal.
  int cardAbility = 0;          // A Card::CARD_ABILITY value.
  int moveTurn = 0;             // Turns between the changes of a random or moving card; layers of moss.
  int randomChancePercent = 0;  // Chance that a random card takes a rank next to an uncovered card.
  Text matrix4x4;               // Its place in the world; see format/matrix_extensions.h.
  Text bottomCards;             // The cells that it lies on; see format/bottom_cards.h.
};

// A board, its stock and its prices.
struct Level {
  struct Record;  // The player's result, stored under `key`.
  Record& record() const;
  void SaveContext() const;

  Text key;
  Text author;
  int packIndex = 0;
  int levelIndex = 0;  // Within the package.
  int levelCost = 0;
  int levelTime = 0;  // For authoring only.
  int width = 0;      // The grid's size in cards.
  int height = 0;
  int carddeckcount = 0;  // The stock, counting the first open card.
  int carddeckChancePercent = 0;
  int boardChancePercent = 0;
  int jokercardChancePercent = 0;
  std::vector<CardData> cards;
  // All 0: the game works the thresholds out from the board and the stock.
  int star1Score = 0;
  int star2Score = 0;
  int star3Score = 0;
};

// A package: a named run of levels with a chest at its end.
struct Pack {
  struct Record;  // Whether the player has cleared it, stored under `key`.
  Record& record() const;
  void SaveContext() const;

  Text key;
  Text name;
  int index = 0;
  Text desc;
  int reward = 0;
  std::vector<Level> levels;
};

struct SaveData {
  struct Record;  // The player's place in the campaign.
};

// The entry that carries the global save record.
struct GameData {
  using Record = SaveData::Record;
  Record& record() const;
  void SaveContext() const;

  Text key;
};

struct Root {
  GameData gameData;
  std::vector<Pack> packs;  // In play order.
};

}  // namespace Data
