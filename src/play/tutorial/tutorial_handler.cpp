/*
 * Picks the lesson for a level or a key, starts its routine and carries the player's actions to
 * it. The play scene's calls set isDone or nextUndo and clear the markers; the routine polls these
 * signals, often through CoWaitUntilDone, and goes on with its next step. The key and flags of the
 * running lesson live in the shared PlayState::tutorial. CloseTutorial, which lessons call as
 * their last step, records the key and then wipes that state.
 */
#include "play/tutorial/tutorial_handler.h"

#include "board/cards/card_handler.h"
#include "board/cards/card_take.h"
#include "board/stock/deck_handler.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/input/box_collider.h"
#include "engine/text/label.h"
#include "play/items/inventory.h"

namespace {

using ITEM = PlayState::ITEM;

constexpr const char* kEditorModeKey = "EDITOR_MODE";

// These lessons run once, and not at all for a player who has found the item alone. The others run at every
// attempt.
constexpr std::pair<std::string_view, ITEM> kSingleLessons[] = {
    {"0_1", ITEM::NONE}, {"1_7", ITEM::HAMMER}, {"2_0", ITEM::WAVE}, {"1_14", ITEM::BOMB}};

std::string ShownKey(std::string_view key) { return fmt::format("TUTORIAL_{}", key); }

bool IsEditorMode() { return Prefs::GetInt(kEditorModeKey) == 1; }

// The hammer's "1_7" is learnt once TUTORIAL_1_7 is stored or the hammer was ever used. "0_1" has
// no item, so the stored key alone decides. A key outside the table, such as "0_0", is never
// learnt.
bool IsLearnt(std::string_view key) {
  return std::ranges::any_of(kSingleLessons, [key](const auto& lesson) {
    return lesson.first == key &&
           (Prefs::HasKey(ShownKey(key)) || (lesson.second != ITEM::NONE && WasEverUsed(lesson.second)));
  });
}

}  // namespace

const ClassTable& TutorialHandler::Class() const {
  using Self = TutorialHandler;
  static const ClassTable table = Describe<Self>("TutorialHandler", Component::Class())
                                      .Message("OnClickOK", &Self::OnClickOK)
                                      .Message("OnClickSkip", &Self::OnClickSkip)
                                      .Message("NextTutorialForUndo", &Self::NextTutorialForUndo)
                                      .Property("IsTutorial", &Self::IsTutorial)
                                      .Property("TutorialKey", &Self::TutorialKey)
                                      .Property("TutorialLock", &Self::TutorialLock)
                                      .Property("IsBlockButton", &Self::IsBlockButton)
                                      .Property("ShowedUndo2Tutorial", &Self::ShowedUndo2Tutorial);
  return table;
}

// A level's key is its package and its place in it, both from 0.
const TutorialHandler::Step* TutorialHandler::FindStep(std::string_view key) {
  using Self = TutorialHandler;
  static constexpr Step tutorials[] = {
      {"0_0", &Self::Tutorial_1},       {"0_1", &Self::Tutorial_2},       {"0_9", &Self::Tutorial_3},
      {"joker", &Self::Tutorial_Joker}, {"1_9", &Self::Tutorial_4},       {"2_4", &Self::Tutorial_5},
      {"4_9", &Self::Tutorial_6},       {"undo1", &Self::Tutorial_undo1}, {"0_3", &Self::Tutorial_undo2},
      {"9_0", &Self::Tutorial_8},       {"15_4", &Self::Tutorial_9},      {"1_14", &Self::Tutorial_bomb},
      {"1_7", &Self::Tutorial_hammer},  {"2_0", &Self::Tutorial_wave}};
  const Step* step = std::ranges::find(tutorials, key, &Step::key);
  return step == std::end(tutorials) ? nullptr : step;
}

void TutorialHandler::Init() {
  PlayState::tutorial->isTutorial = PlayState::tutorial->tutorialLock = false;
  isDone = nextUndo = false;
  RemoveHints();
  HideMasks();
  attachments.clear();
  for (const Ref<Object>& part : {root, bg, btnUndoOK, tapTextbox}) part->SetActive(false);
  for (const Ref<Label>& label : {mainText, undoText}) label->GetObject().SetActive(false);
  contents->SetActive(true);
  contents->GetTransform().SetLocalPosition({0, 4, -5});
  parentCardHint->SetLocalPosition({0, 0, kRestingDepth});
  parentCardHint->SetLocalScale(hintScale);
  bgCollider->SetEnabled(true);
}

void TutorialHandler::StartTutorial(const Data::Level& level) {
  Init();
  PlayState::tutorial->tutorialKey = fmt::format("{}_{}", level.packIndex, level.levelIndex);
  const Step* step = FindStep(TutorialKey());
  if (step && !IsLearnt(step->key) && !IsEditorMode()) Run((this->*step->routine)());
}

void TutorialHandler::StartTutorial(std::string_view key) {
  // Init would take the markers and signals from under the running lesson. Unlike the start by
  // level, this one asks neither IsLearnt nor the editor mode.
  if (IsTutorial()) return;
  Init();
  PlayState::tutorial->tutorialKey = key;
  if (const Step* step = FindStep(key)) Run((this->*step->routine)());
}

void TutorialHandler::StartUndo1Tutorial() {
  // Started without Run, which keeps its handle out of routines: Tutorial_undo1 tests that list to
  // see whether it interrupts another lesson, and then gives input back instead of closing.
  if (!IsEditorMode()) StartRoutine(Tutorial_undo1());
}

void TutorialHandler::StartUndo2Tutorial() {
  if (IsEditorMode()) return;
  showedUndo2Tutorial = true;
  Run(Tutorial_undo2());
}

void TutorialHandler::Run(Routine routine) {
  PlayState::tutorial->isTutorial = true;
  routines.push_back(StartRoutine(std::move(routine)));
}

void TutorialHandler::CloseTutorial() {
  // This must come before the state is wiped, which takes the key with it. A skipped lesson is
  // recorded as well, because OnClickSkip ends here.
  if (!TutorialKey().empty() && !IsShown(TutorialKey())) RecordAsShown(TutorialKey());
  RemoveHints();
  // A lesson that ends by itself calls this from its own routine, so its own handle can be among
  // those stopped.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
  root->SetActive(false);
  *PlayState::tutorial = {};
  deltaTime = 0;
  isDone = nextUndo = false;
  HoldInput(false);
}

void TutorialHandler::NextTutorial() {
  isDone = true;
  deltaTime = 0;
  RemoveHints();
}

void TutorialHandler::NextTutorialForClick() {
  // Tested before RemoveHints empties the list. A card taken while nothing is marked leaves no
  // signal behind for a later wait, and just starts the patience of the idle hint again from 0.
  if (!hints.empty()) isDone = true;
  deltaTime = 0;
  RemoveHints();
}

void TutorialHandler::NextTutorialJoker() {
  // Set even without a marker: Tutorial_Joker lets the player play on first, and a joker used by
  // then ends that loop with no lesson.
  isDone = true;
  RemoveHints();
}

void TutorialHandler::NextTutorialForUndo() {
  NextTutorialForClick();
  nextUndo = true;
}

void TutorialHandler::OnClickOK() {
  TNSoundHelper::Play("btn_click");
  NextTutorial();
}

void TutorialHandler::OnClickSkip() {
  TNSoundHelper::Play("btn_click");
  CloseTutorial();
}

bool TutorialHandler::IsBlockButton() const { return root->IsActiveSelf() && contents->IsActiveSelf(); }

bool TutorialHandler::IsShown(std::string_view key) { return Prefs::HasKey(ShownKey(key)); }
// At once on disk, so that a game closed or killed right after a lesson does not give it again.
void TutorialHandler::RecordAsShown(std::string_view key) {
  Prefs::SetInt(ShownKey(key), 1);
  Prefs::Flush();
}

void TutorialHandler::HoldStock(bool isHeld) {
  isHeld ? DeckHandler::Instance().Lock() : DeckHandler::Instance().Unlock();
  // HoldsTheStockInVain reads this flag, so it has to change together with the stock's own lock.
  PlayState::tutorial->tutorialLock = isHeld;
}

void TutorialHandler::HoldInput(bool isHeld) {
  isHeld ? PlayState::Lock() : PlayState::Unlock();
  HoldStock(isHeld);
}

// The signal is used up, so that the next wait needs one of its own. No lesson holds the stock while none of
// the cards that it points at can be taken: then the wait is over as if the player had followed it.
Routine TutorialHandler::CoWaitUntilDone() {
  while (!std::exchange(isDone, false) && !HoldsTheStockInVain()) co_await Seconds{kPollSeconds};
}

// Asked only of a board at rest, since a card on its way onto the pile may still change what fits.
bool TutorialHandler::HoldsTheStockInVain() const {
  const DeckHandler& stock = DeckHandler::Instance();
  if (!TutorialLock() || *PlayState::isLock || stock.IsPlayingAnimation || !stock.moveToDeckList.empty())
    return false;
  const CardHandler& board = CardHandler::Instance();
  bool pointsAtCards = false;
  for (const Hint& hint : hints) {
    const Card* card = hint.target ? hint.target->GetObject().Get<Card>() : nullptr;
    // A marker on a button, such as the joker's, has no card and does not count; a lesson that
    // points at buttons alone keeps waiting.
    if (!card) continue;
    pointsAtCards = true;
    // One card that can be taken is enough. With two marked cards, one covered and one that does
    // not fit, the loop runs out and the answer is true.
    if (board.IsUncovered(*card) && IsPlayable(*card, *stock.CurrentDeck, board.VisibleCardList()))
      return false;
  }
  return pointsAtCards;
}
