// The lessons on taking cards and on the special cards. None may trap the player: where its card is missing,
// a lesson offers OK or ends.

#include "board/cards/card_handler.h"
#include "board/scoring/combo_handler.h"
#include "board/stock/deck_handler.h"
#include "core/localization/localization_manager.h"
#include "engine/text/label.h"
#include "play/tutorial/tutorial_handler.h"

namespace {

constexpr float kReadingSeconds = 2;

std::function<bool(const Card&)> OfRank(int rank) {
  return [rank](const Card& card) { return card.CardNumber == rank; };
}

bool IsOnBoard(Card::CARD_ABILITY ability) {
  return std::ranges::any_of(CardHandler::Instance().CardList(),
                             [ability](const Ref<Card>& card) { return card->CardAbility == ability; });
}

}  // namespace

Routine TutorialHandler::CoDealWithOpenCard(int rank) {
  Deck& open = *DeckHandler::Instance().CurrentDeck;
  open.ChangeCard(open.CardShape, rank);
  co_await NextFrame{};
  Frame(open);
  Routine deal = CoWaitUntilDone();
  co_await deal;
  root->SetActive(true);
}

// Taking a card.
Routine TutorialHandler::Tutorial_1() {
  SetUpPanel();
  Routine wait = CoDealWithOpenCard(kAce);
  co_await wait;

  HoldStock(true);
  desc->SetText(Localized("tutorial_1_1"));
  Card* two = FindUncovered(OfRank(2));
  two ? MarkAndRaise(*two) : btnOK->SetActive(true);
  PlayState::Unlock();
  wait = CoWaitUntilDone();
  co_await wait;

  HideMasks();
  HoldStock(false);
  contents->SetActive(false);
  Run(CoPlayHelp());
}

// The combo.
Routine TutorialHandler::Tutorial_2() {
  constexpr int kJack = 11;
  bg->SetActive(true);
  contents->SetActive(false);
  const OnScopeExit lowerCombo([combo = comboHandler] {
    if (combo) combo->GetTransform().SetLocalZ(kRestingDepth);
  });
  comboHandler->GetTransform().SetLocalZ(kRaisedDepth);
  Routine wait = CoDealWithOpenCard(kJack);
  co_await wait;

  if (Card* ten = FindUncovered(OfRank(10))) {
    HoldStock(true);
    ShowMainText(Localized("tutorial_2_1"), {0, 2.7f});
    MarkAndRaise(*ten);
    PlayState::Unlock();
    wait = CoWaitUntilDone();
    co_await wait;
  }

  bg->SetActive(false);
  HideMasks();
  HoldInput(false);
  mainText->GetObject().SetActive(false);
  RecordAsShown(TutorialKey());
  Run(CoPlayHelp());
}

// Seaweed. On the lesson's level it is a 9: the open 10 cuts it free, and the 8 that turns up next takes it.
// A seaweed that the 10 cannot cut is pointed out all the same, without the dark background, so that a draw
// or another card can end the lesson.
Routine TutorialHandler::Tutorial_3() {
  bg->SetActive(true);
  contents->SetActive(false);
  SetUpPanel();
  Routine wait = CoDealWithOpenCard(10);
  co_await wait;

  Card* seaweed = FindUncovered(Card::BARRIER);
  DeckHandler& stock = DeckHandler::Instance();
  if (seaweed) {
    if (std::ranges::count(CardsToPointAt(), seaweed) == 0) bg->SetActive(false);
    ShowMainText(Localized("tutorial_3_1"), {0, 1.8f});
    MarkAndRaise(*seaweed);
    HoldInput(false);
    wait = CoWaitUntilDone();
    co_await wait;
    // A draw that ended the lesson holds its card on the stock until it lands.
    while (stock.IsPlayingAnimation) co_await NextFrame{};
    if (stock.GetCardCount() > 0) stock.GetDeckCard(0).ChangeCardInfo(stock.CurrentDeck->CardShape, 8);
  }
  CloseTutorial();
}

// The fish in the net, and then the crab that frees it.
Routine TutorialHandler::Tutorial_4() {
  Routine explain = CoExplain(Card::LINK1, "tutorial_5_1", 1.5f);
  co_await explain;

  root->SetActive(false);
  // A board without a crab would keep the lesson, and with it the refusal of the items, to the end.
  while (!FindUncovered(Card::LINK2) && IsOnBoard(Card::LINK2)) co_await Seconds{kPollSeconds};
  if (const Ref crab(FindUncovered(Card::LINK2)); crab) {
    root->SetActive(true);
    contents->SetActive(false);
    while (crab->CardAbility == Card::LINK2 && CardHandler::Instance().IsUncovered(*crab)) {
      if (hints.empty()) Mark(crab->GetTransform());
      co_await Seconds{kPollSeconds};
    }
  }
  CloseTutorial();
}

// The rainbow card. The board stays locked, also where a booster opened it: a draw is what makes the card
// change.
Routine TutorialHandler::Tutorial_5() {
  SetUpPanel();
  Routine wait = CoWaitUntilDone();
  co_await wait;

  HoldInput(true);
  btnOK->SetActive(true);
  PointOut(Card::RANDOM, "tutorial_6_1");
  co_await Seconds{kReadingSeconds};
  HoldStock(false);
  wait = CoWaitUntilDone();
  co_await wait;
  CloseTutorial();
}

Routine TutorialHandler::CoSpecialCardLesson(Card::CARD_ABILITY ability, const char* textKey) {
  Routine explain = CoExplain(ability, textKey, kReadingSeconds);
  co_await explain;
  CloseTutorial();
}

Routine TutorialHandler::CoExplain(Card::CARD_ABILITY ability, const char* textKey, float readingSeconds) {
  SetUpPanel();
  Routine wait = CoWaitUntilDone();
  co_await wait;

  HoldInput(true);
  PointOut(ability, textKey);
  co_await Seconds{readingSeconds};
  btnOK->SetActive(true);
  HoldInput(false);
  wait = CoWaitUntilDone();
  co_await wait;
}

void TutorialHandler::PointOut(Card::CARD_ABILITY ability, const char* textKey) {
  root->SetActive(true);
  desc->SetText(Localized(textKey));
  if (Card* card = FindUncovered(ability)) Mark(card->GetTransform());
}
