// The draw from the stock, and its undo.

#include "board/play_state.h"
#include "board/stock/deck_handler.h"
#include "core/pool/tn_pool.h"
#include "core/sound/tn_sound_helper.h"

namespace {

constexpr const char* kDrawId = "changeDeck";
constexpr const char* kUndoId = "rollback";
constexpr float kDrawStep = 0.2f;
constexpr float kUndoStep = 0.1f;

// Moves and turns the card over the same stretch of time; two of these, end to end, make one flip.
void Swing(const Sequence& sequence, float start, Deck& deck, Vec3 to, float turn, float duration) {
  sequence.Insert(start, tween::LocalMove(deck.GetTransform(), to, duration))
      .Join(tween::LocalRotate(deck.GetTransform(), {0, turn, 0}, duration));
}

}  // namespace

// Once the game is over, what is left of the stock is being paid out card by card.
void DeckHandler::OnPointerDown(const engine::PointerEvent&) {
  if (PlayState::tutorial->tutorialLock || isLock || IsPlayingAnimation || deckList.empty()) return;
  if (*PlayState::isGameOver) return;
  // Set before the event is raised, so that a tap during the draw is refused from here on.
  IsPlayingAnimation = true;
  OnBeginMouseDownEvent.Raise();
  ContinueusFailDeckLastCardChance();
  // The open card's value is recorded now, because FinishDraw will overwrite it.
  StackCard();
  TNSoundHelper::Play("card_turn");
  AnimateDraw();
}

// The card gets its value while it stands on edge, halfway to the open card.
void DeckHandler::AnimateDraw() {
  // Must come before card 0 is looked up: completing an earlier draw runs FinishDraw, which
  // removes that card from the stock.
  Tweens::Complete(kDrawId, Callbacks::ALL);
  Deck& top = GetDeckCard(0);
  const Vec3 open = CurrentDeck->GetTransform().LocalPosition();
  const Sequence draw(*this);
  // With the open card at (3.6, 0, 0) the halfway point is (1.8, 0, -10), well in front of the
  // stock. The flip takes 0.4 s, and the interval at the end holds FinishDraw back until 0.6 s.
  Swing(draw, 0, top, open * 0.5f + Vec3(0, 0, -10), -90, kDrawStep);
  for (int i = 1; i < GetCardCount(); ++i) {
    draw.Join(tween::LocalMove(GetDeckCard(i).GetTransform(), StockPlace(i - 1, GetCardCount()), kDrawStep));
  }
  draw.InsertCallback(kDrawStep, [this] {
    Deck& turning = GetDeckCard(0);
    // A card that came back by an undo is not valued anew, so undoing and drawing again cannot be
    // used to get another card.
    turning.IsUndoCard() ? turning.SetCardToUndo() : GiveValue(turning, carddeckChancePercent);
  });
  Swing(draw, kDrawStep, top, open + Vec3(0, 0, -1), 0, kDrawStep);
  draw.AppendInterval(kDrawStep).SetId(kDrawId).SetTarget(*this).OnComplete([this] { FinishDraw(); });
}

void DeckHandler::FinishDraw() {
  Deck& top = GetDeckCard(0);
  // The open card takes over the drawn card's value and remains the same object; the drawn one
  // goes back to the pool.
  CurrentDeck->ChangeCard(top, true);
  deckList.erase(deckList.begin());
  TNPool::Abandon(top.GetObject());
  for (int i = 0; i < GetCardCount(); ++i) {
    // The count is now one lower, which shifts the depths: the front card of two belongs at -0.2,
    // but the tween, still counting three, left it at -0.3.
    GetDeckCard(i).GetTransform().SetLocalPosition(StockPlace(i, GetCardCount()));
  }
  FitTapArea();
  OnEndMouseDownEvent.Raise();
  IsPlayingAnimation = false;
}

void DeckHandler::UndoDeck() {
  Tweens::Complete(kUndoId, Callbacks::ALL);
  const Vec3 open = CurrentDeck->GetTransform().LocalPosition();
  undoneCard = TakeFromPool(false, open - Vec3(0, 0, 0.1f));
  if (!undoneCard) return;
  // Copied before ChangePrevCard, which replaces the open card's value with the one before.
  undoneCard->ChangeCard(*CurrentDeck, false);
  ChangePrevCard();
  IsPlayingAnimation = true;
  TNSoundHelper::Play("card_turn");

  // Reckoned for a stock that already has the card back: with 19 cards it goes to depth -2, in
  // front of the first at -1.9.
  const Vec3 front = StockPlace(0, GetCardCount() + 1);
  const Sequence undo(*this);
  Swing(undo, 0, *undoneCard, {open.x - 2, open.y, front.z}, 80, kUndoStep);
  for (int i = 0; i < GetCardCount(); ++i) {
    undo.Join(tween::LocalMove(GetDeckCard(i).GetTransform(), StockPlace(i + 1, GetCardCount()), kUndoStep));
  }
  undo.InsertCallback(kUndoStep, [this] {
    undoneCard->SetUndoCard();
    undoneCard->ChangeHide();
  });
  Swing(undo, kUndoStep, *undoneCard, front, 0, kUndoStep);
  undo.SetId(kUndoId).SetTarget(*this).OnComplete([this] { FinishUndo(); });
}

void DeckHandler::FinishUndo() {
  // Only now does the card count as stock. Until then undoneCard holds it, where LeaveGame can
  // find it.
  deckList.insert(deckList.begin(), std::exchange(undoneCard, nullptr));
  FitTapArea();
  IsPlayingAnimation = false;
}
