// The two explanations of the undo button.

#include "core/localization/localization_manager.h"
#include "engine/text/label.h"
#include "play/tutorial/tutorial_handler.h"

namespace {

constexpr float kUndoButtonDepth = -7;

}  // namespace

// After a missed card. It may interrupt the idle hint, which goes on afterwards.
Routine TutorialHandler::Tutorial_undo1() {
  const bool standsAlone = routines.empty();
  PlayState::tutorial->isTutorial = true;
  HideMasks();
  HoldInput(true);
  parentCardHint->SetLocalZ(5);
  Routine explain = CoExplainUndo("tutorial_undo_1");
  co_await explain;

  parentCardHint->SetLocalZ(kRestingDepth);
  standsAlone ? CloseTutorial() : HoldInput(false);
}

// There is nothing to undo yet: the button is shown only to be explained.
Routine TutorialHandler::Tutorial_undo2() {
  HideMasks();
  HoldInput(true);
  Routine wait = CoWaitUntilDone();
  co_await wait;

  wait = CoExplainUndo("tutorial_undo_2");
  co_await wait;
  btnUndo->GetObject().SetActive(false);
  CloseTutorial();
}

Routine TutorialHandler::CoExplainUndo(const char* textKey) {
  const bool wasShown = root->IsActiveSelf();
  root->SetActive(true);
  contents->SetActive(false);
  bg->SetActive(true);
  undoText->SetText(Localized(textKey));
  ShowBeside(*btnUndoOK, *btnUndo, {5.85f, 0.95f});
  // Low enough for its bubble to leave the board's lowest cards in view.
  ShowBeside(undoText->GetObject(), *btnUndo, {1.5f, 2.75f});
  btnUndo->GetObject().SetActive(true);
  btnUndo->SetLocalZ(kRaisedDepth);
  const OnScopeExit lowerButton([button = btnUndo] {
    if (button) button->SetLocalZ(kUndoButtonDepth);
  });

  for (nextUndo = false; !nextUndo;) co_await Seconds{kPollSeconds};
  root->SetActive(wasShown);
  bg->SetActive(false);
  btnUndoOK->SetActive(false);
  undoText->GetObject().SetActive(false);
}
