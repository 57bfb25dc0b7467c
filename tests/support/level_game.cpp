/*
 * Takes a test into a level and plays it there. Enter puts the level into the campaign data, opens
 * the play scene, sets the ranks of the stock and waits for the deal to end. After that, taps go
 * through the inherited input and Settle waits for the board, while the queries read the play
 * scene's handlers directly.
 */
#include "support/level_game.h"

#include "board/board_lock.h"
#include "board/cards/card_take.h"
#include "board/play_state.h"
#include "core/data/data_container.h"
#include "core/navigation/scene.h"

namespace {

constexpr const char* kLessons[] = {"0_0", "0_1", "0_3", "0_9", "1_7",  "1_9",   "1_14",
                                    "2_0", "2_4", "4_9", "9_0", "15_4", "joker", "undo1"};

GameSetup PastTheIntroductions(GameSetup setup) {
  // The lessons are marked before the test's own prepare runs, so a test can still unmark one that
  // it wants to see.
  const Action skipLessons = [prepare = std::move(setup.prepare)] {
    for (const char* lesson : kLessons) Prefs::SetInt(fmt::format("TUTORIAL_{}", lesson), 1);
    if (prepare) prepare();
  };
  // Only the prepare step is taken from the returning player; the rest of the caller's setup stays
  // as it is.
  setup.prepare = lobby::ReturningPlayer(skipLessons).prepare;
  return setup;
}

// Prices and records go by the campaign's entry, so the level has to be that entry.
const Data::Level& PutInCampaign(Data::Level level) {
  auto& entry =
      const_cast<Data::Level&>(DataContainer::Data().packs.at(level.packIndex).levels.at(level.levelIndex));
  // The made-up level takes over the key of the entry it replaces, since LevelOf sets none. An
  // index outside the campaign has already thrown above.
  level.key = entry.key;
  return entry = std::move(level);
}

// Needs the play scene, as Stock throws without it, and so can only follow Open. An open rank of 0
// leaves the dealt card alone, and so do the stock cards beyond the end of the list.
void StackTheStock(const Attempt& attempt) {
  DeckHandler& stock = LevelGame::Stock();
  if (attempt.openRank != 0) stock.CurrentDeck->ChangeCard('s', attempt.openRank);
  for (int i = 0; i < std::ssize(attempt.stockRanks); ++i) {
    stock.GetDeckCard(i).ChangeCardInfo('s', attempt.stockRanks[i]);
  }
}

constexpr const char* kNoPlayScene = "There is no play scene: enter a level first";

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

}  // namespace

LevelGame::LevelGame(GameSetup setup) : Game(PastTheIntroductions(std::move(setup))) {
  lobby::AwaitScene(*this, "MainScene");
}

LevelGame::LevelGame(const Data::Level& level, const Attempt& attempt, GameSetup setup)
    : LevelGame(std::move(setup)) {
  Enter(level, attempt);
}

void LevelGame::Open(const Data::Level& level, Boosters boosters) {
  // Entering makes a new source of chance.
  PlayState::r->reset();
  Scene::ChangeTo("PlayScene", PlayParameter{PutInCampaign(level), boosters});
  // The source of chance was emptied before the change of scene, so one left over from an earlier
  // attempt cannot end this wait too soon.
  Require(WaitUntil([] { return PlayState::r->has_value(); }), "The level was never entered");
}

void LevelGame::Enter(const Data::Level& level, const Attempt& attempt) {
  Open(level, attempt.boosters);
  StackTheStock(attempt);

  // There is a short pause between two boosters.
  int calmFrames = 0;
  const auto isReady = [&] {
    // Counts checks in a row, one per frame, and starts again from 0 at the first busy one.
    // Thirteen calm checks span 12 frames, 0.2 seconds at 60 a second; a single calm frame could
    // be the gap between two boosters.
    return (calmFrames = IsAtRest() && !*PlayState::isLock ? calmFrames + 1 : 0) > 12;
  };
  Require(WaitUntil(isReady), "The deal never ended");
  // Throws away the sounds of the entry and the deal, so that the test hears only what it causes
  // itself.
  TakeSounds();
}

void LevelGame::TapCard(Card& card) {
  Tap(card.GetObject());
  Settle();
}

void LevelGame::TapStock() {
  TapStockQuickly();
  Settle();
}

void LevelGame::Press(std::string_view button) {
  Tap(fmt::format("PlayScene/{}", button));
  Settle();
}

bool LevelGame::HasPlayScene() { return DeckHandler::Existing() && CardHandler::Existing(); }

CardHandler& LevelGame::Board() {
  Require(HasPlayScene(), kNoPlayScene);
  return CardHandler::Instance();
}

DeckHandler& LevelGame::Stock() {
  Require(HasPlayScene(), kNoPlayScene);
  return DeckHandler::Instance();
}

bool LevelGame::IsAtRest() {
  // Has to come first, because Stock and Board throw without the scene, and a wait must get an
  // answer instead.
  if (!HasPlayScene()) return false;
  const auto isBusy = [](const Ref<Card>& card) { return card->IsPlayingAnimation || card->isLeaving; };
  // A finished attempt counts as at rest even while cards move or the input is held, so Settle
  // returns after the last move too.
  if (*PlayState::isGameOver) return true;
  const Object* shield = Scene::CurrentScene()->Find("inputShield");
  return !(shield && shield->IsActiveSelf()) && !BoardLock::IsHeld() && !Stock().IsPlayingAnimation &&
         !Stock().isLock && std::ranges::none_of(Board().CardList(), isBusy);
}

void LevelGame::Settle() {
  if (WaitUntil(IsAtRest)) return;
  // Tells a play scene that is gone from one that is stuck.
  Require(HasPlayScene(), kNoPlayScene);
  throw std::runtime_error("The board never came to rest");
}

Card& LevelGame::Uncovered(int rank) {
  // With several cards of that rank, the first in the board's list is taken.
  for (const Ref<Card>& card : Board().VisibleCardList()) {
    if (card->CardNumber == rank) return *card;
  }
  throw std::runtime_error(fmt::format("No {} is uncovered", rank));
}

Card& LevelGame::CardAt(int x, int y) {
  for (const Ref<Card>& card : Board().CardList()) {
    // The layer is not compared: of two cards at the same place on different layers, the first in
    // the list is returned.
    if (card->GetCell().x == x && card->GetCell().y == y) return *card;
  }
  throw std::runtime_error(fmt::format("There is no card at {},{}", x, y));
}

std::vector<int> LevelGame::UncoveredRanks() {
  // Sorts a copy, so the board's own order is left alone.
  Cards cards = Board().VisibleCardList();
  std::ranges::sort(cards, {}, [](const Ref<Card>& card) { return card->GetCell(); });
  std::vector<int> ranks;
  for (const Ref<Card>& card : cards) ranks.push_back(card->CardNumber);
  return ranks;
}

Cards LevelGame::PlayableCards() {
  const Cards& uncovered = Board().VisibleCardList();
  // Only the copy shrinks. Each card is judged against the full set of uncovered cards, which must
  // not change while the others are sorted out.
  Cards cards = uncovered;
  std::erase_if(cards,
                [&](const Ref<Card>& card) { return !IsPlayable(*card, *Stock().CurrentDeck, uncovered); });
  return cards;
}
