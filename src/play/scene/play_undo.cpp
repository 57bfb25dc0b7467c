// Taking back the last take or draw.

#include "board/cards/card_handler.h"
#include "board/hints/card_hint_handler.h"
#include "board/scoring/combo_handler.h"
#include "board/stock/deck_handler.h"
#include "core/sound/tn_sound_helper.h"
#include "play/items/inventory.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"

namespace {
// This lesson shows the button only to explain it.
constexpr const char* kUndoExplanation = "0_3";
}  // namespace

// Asks for the shield but not for the board lock, so a take can be undone while its card is still
// flying.
bool PlaySceneHandler::CanUndo() const {
  return undoType != UNDOTYPE::NONE && !IsShielded() && *UsingItem == ITEM::NONE &&
         tutorial->tutorialKey != kUndoExplanation && !DeckHandler::Instance().IsPlayingAnimation;
}

void PlaySceneHandler::OnClickUndoCard() {
  TNSoundHelper::Play("btn_click");
  const int cost = GetUndoCost();
  // CanUndo is asked first, because CheckItem opens the store when the player can't pay.
  if (!CanUndo() || !CheckItem(item_id::kUndo, cost)) return;

  cardHintHandler->RemoveHint();
  undoType == UNDOTYPE::CARD ? UndoTake() : UndoDraw();
  // Only after the move is taken back, since undoType chose the way. A second undo needs a new
  // move.
  SetUndo(UNDOTYPE::NONE);
  UseItem(item_id::kUndo, cost);
  ++undoUseCount;
  RedrawWallet(true);
  comboHandler->DecreaseCombo(1);
  if (tutorial->isTutorial) TutorialHandler::Instance().NextTutorialForUndo();
}

void PlaySceneHandler::UndoTake() {
  CardHandler& board = CardHandler::Instance();
  DeckHandler& stock = DeckHandler::Instance();
  const Action onReturn = [this] {
    UnlockStockUnlessCardsFly();
    cardHintHandler->UpdateHint();
  };
  stock.Lock();
  // A card still in flight is stopped and returns from where it is; one that has landed starts
  // from the open card's place.
  if (Holds(stock.moveToDeckList, *lastTaken)) {
    Remove(stock.moveToDeckList, *lastTaken);
    lastTaken->KillAnimation();
    board.UndoCard(lastTaken->GetTransform().Position(), onReturn);
    board.UpdateRemove(*lastTaken, true);
    UnlockStockUnlessCardsFly();
  } else {
    board.UndoCard(stock.CurrentDeck->GetTransform().Position(), onReturn);
  }
  stock.ChangePrevCard();
  // Undoing a take puts no card back into the stock, so with an empty stock the offers stay.
  // UndoDraw hides them without asking.
  if (stock.GetCardCount() > 0) HideStockOutButtons();
}

void PlaySceneHandler::UndoDraw() {
  DeckHandler::Instance().UndoDeck();
  DeckHandler::Instance().Unlock();
  HideStockOutButtons();
  cardHintHandler->UpdateHint();
}
