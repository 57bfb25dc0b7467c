// In the first two levels, a player who hesitates is shown what can be done.

#include "board/stock/deck_handler.h"
#include "core/localization/localization_manager.h"
#include "engine/input/box_collider.h"
#include "engine/text/label.h"
#include "play/tutorial/tutorial_handler.h"

Routine TutorialHandler::CoPlayHelp() {
  btnOK->SetActive(false);
  bool isDrawExplained = TutorialKey() != "0_1";
  while (true) {
    Routine wait = CoWaitWhileIdle();
    co_await wait;

    RemoveHints();
    isDone = false;
    for (const Ref<Card>& card : CardsToPointAt()) Mark(card->GetTransform());
    if (hints.empty()) {
      // Said once, and only when there is a card to draw, for the cards that the player may buy later.
      const bool explains = !isDrawExplained && DeckHandler::Instance().GetCardCount() > 0;
      isDrawExplained = isDrawExplained || explains;
      wait = CoSuggestDraw(explains);
    } else {
      wait = CoWaitUntilDone();
    }
    co_await wait;
  }
}

// The explanation of undo has the screen to itself.
Routine TutorialHandler::CoWaitWhileIdle() {
  constexpr float kPatience = 1;
  for (deltaTime = 0; deltaTime < kPatience;) {
    co_await EndOfFrame{};
    if (!btnUndoOK->IsActiveSelf()) deltaTime += Clock::kFixedStep;
  }
}

Routine TutorialHandler::CoSuggestDraw(bool withText) {
  DeckHandler& stock = DeckHandler::Instance();
  // Without a card to draw, no tap could take the dark background away again.
  if (stock.GetCardCount() == 0) co_return;
  if (withText) {
    bg->SetActive(true);
    bgCollider->SetEnabled(false);
    ShowMainText(Localized("tutorial_tap_to_change"), {-1.5f, -6.7f});
    ShowBeside(mainText->GetObject(), stock.GetTransform(), {-0.2f, 2.3f});
  }
  Mark(stock.GetDeckCard(0).GetTransform());
  Frame(stock.GetDeckCard(0));
  Routine wait = CoWaitUntilDone();
  co_await wait;

  if (!btnUndoOK->IsActiveSelf()) bg->SetActive(false);
  bgCollider->SetEnabled(true);
  HideMasks();
  mainText->GetObject().SetActive(false);
}
