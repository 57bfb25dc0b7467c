#pragma once

#include "board/cards/card_handler.h"
#include "board/stock/deck_handler.h"
#include "play/scene/play_parameter.h"
#include "support/game.h"
#include "support/level_fixtures.h"
#include "support/lobby.h"

// How an attempt starts. A rank of 0 is left to chance.
struct Attempt {
  int openRank = 0;
  // From the top of the stock down.
  std::vector<int> stockRanks;
  Boosters boosters = kNoBoosters;
};

// The game on the play scene, for a player who has had every lesson.
//
//   LevelGame game(Tower({5, 6, 7}), {.openRank = 4});
//   game.TapCard(5);
//   EXPECT_THAT(game.UncoveredRanks(), ElementsAre(6));
class LevelGame : public Game {
 public:
  // Starts on the home screen.
  explicit LevelGame(GameSetup setup = {});
  LevelGame(const Data::Level& level, const Attempt& attempt = {}, GameSetup setup = {});

  // Puts the level in its place in the campaign and enters it without paying.
  void Open(const Data::Level& level, Boosters boosters = kNoBoosters);
  // Also stacks the stock, and waits until the level is dealt.
  void Enter(const Data::Level& level, const Attempt& attempt = {});

  // These two throw before the play scene is there, rather than make stand-ins that would push its own out.
  static CardHandler& Board();
  static DeckHandler& Stock();

  // These tap through the real hit test. The first three then wait for the board to come to rest.
  void TapCard(int rank) { TapCard(Uncovered(rank)); }
  void TapCard(Card& card);
  void TapStock();
  void TapCardQuickly(int rank) { Tap(Uncovered(rank).GetObject()); }
  void TapStockQuickly() { Tap(Stock().GetObject()); }
  // Taps a button such as "undo" or "wave", and waits likewise.
  void Press(std::string_view button);

  // The play scene's handlers are there.
  static bool HasPlayScene();
  // No card moves and no effect holds the input; or the attempt is over. False until the play scene is there.
  static bool IsAtRest();
  void Settle();

  // These two throw when there is no such card.
  static Card& Uncovered(int rank);
  static Card& CardAt(int x, int y);
  // From left to right.
  static std::vector<int> UncoveredRanks();
  static int OpenRank() { return Stock().OpenRank(); }
  // The uncovered cards that a tap would take, hit or set off.
  static Cards PlayableCards();

  static int Owned(std::string_view item) { return lobby::Owned(item); }
  static void SetOwned(std::string_view item, int count) { lobby::SetOwned(item, count); }
};
