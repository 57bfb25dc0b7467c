// Taps on the board and on the stock.

#include "board/cards/card_handler.h"
#include "board/cards/card_take.h"
#include "board/hints/card_hint_handler.h"
#include "board/scoring/combo_handler.h"
#include "board/scoring/score_handler.h"
#include "board/stock/deck_handler.h"
#include "core/data/save_records.h"
#include "meta/quests/quest_manager.h"
#include "play/scene/play_mascot.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"
#include "social/gameservices/google_play_popup_handler.h"

namespace {

// In this many levels at the start of the game, a missed card brings up the lesson on undo.
constexpr int kBeginnerLevels = 3;

void TellLessonOfTap() {
  TutorialHandler& lessons = TutorialHandler::Instance();
  if (lessons.IsTutorial()) lessons.NextTutorialForClick();
}

}  // namespace

bool PlaySceneHandler::CanReach(const Card& card) const {
  return AcceptsInput() && !DeckHandler::Instance().IsPlayingAnimation &&
         CardHandler::Instance().IsUncovered(card);
}

// The take rule decides, asking of a bomb, of ink, of a pair and of the rank in that order. The board keeps a
// pair's partner, and the stock marks a card that goes onto the open card.
bool PlaySceneHandler::CanCollectCard(Card& card) {
  return WayOfTaking(card.CardAbility) == TakeWay::InPair ? CardHandler::Instance().CanCollectCard(card)
                                                          : DeckHandler::Instance().CanCollectCard(card);
}

void PlaySceneHandler::OnCardMouseDownEvent(Card& card) {
  if (!CanReach(card)) return;
  if (CanCollectCard(card)) return Take(card);
  if (IsSetOffByTap(TakeValue(card))) return OnCardMouseDownEventForItem(card);
  card.AnimationShake();
}

void PlaySceneHandler::OnCardMouseDownEventForItem(Card& card) {
  if (card.IsLinkCard() || !CanReach(card)) return;
  if (*UsingItem == ITEM::HAMMER) return SwingHammer(card);
  if (card.CardAbility == Card::BOMB) Detonate(card);
}

void PlaySceneHandler::Take(Card& card) {
  CardHandler& board = CardHandler::Instance();
  DeckHandler& stock = DeckHandler::Instance();
  const bool isRemove = card.IsRemoveCard();
  TellLessonOfTap();
  lastTaken = card;
  SetUndo(card.CardAbility == Card::BASE ? UNDOTYPE::CARD : UNDOTYPE::NONE);
  if (isRemove && board.GetCardCount() <= 1) CloseBoard();
  RewardTake(card.GetTransform().Position(), card.CardAbility);

  const Transform& pile = stock.CurrentDeck->GetTransform();
  const Vec3 target = pile.Position();
  const Vec3 scale(pile.WorldScale().x / card.GetTransform().WorldScale().x);
  if (!card.linkCard) stock.UpdateDeckInfo(card);
  board.UpdateCard(card, isRemove);
  cardHintHandler->RemoveHint();
  if (isRemove) {
    stock.moveToDeckList.emplace_back(card);
    stock.Lock();
  }
  card.Animation(target, scale, nullptr, [this, &card, isRemove] { OnCardMoveCallback(card, isRemove); });
}

void PlaySceneHandler::OnCardMoveCallback(Card& card, bool isRemove) {
  DeckHandler& stock = DeckHandler::Instance();
  if (!card.linkCard) stock.UpdateDeck(card, isRemove);
  CardHandler::Instance().UpdateRemove(card, isRemove);
  cardHintHandler->UpdateHint();
  Remove(stock.moveToDeckList, card);
  UnlockStockUnlessCardsFly();
  Unlock();
  EndIfBoardIsEmpty();
  CardHandler::Instance().UpdateVisibleCards();
}

void PlaySceneHandler::Detonate(Card& bomb) {
  Lock();
  DeckHandler::Instance().Lock();
  SetEffectRunning(true);
  cardHintHandler->RemoveHint();
  bomb.UpdateCard();
  TellLessonOfTap();
  // By the time of the blast the bomb itself is back in the pool. Its neighbours come next, taken along.
  const auto onBlast = [this, place = bomb.GetTransform().Position()](const Cards&) {
    RewardTake(place, Card::BOMB);
  };
  bomb.Animation(onBlast, [this](const Cards&) { OnBlastOver(); });
}

void PlaySceneHandler::OnBlastOver() {
  SetEffectRunning(false);
  SetUndo(UNDOTYPE::NONE);
  Unlock();
  UnlockStockUnlessCardsFly();
  cardHintHandler->UpdateHint();
  EndIfBoardIsEmpty();
  CardHandler::Instance().UpdateVisibleCards();
}

// A card that a pair, a blast or an ability carries off: the board has already put it out of reach.
void PlaySceneHandler::OnCardTakenAlong(Card& card, bool isOwnTake) {
  SetUndo(UNDOTYPE::NONE);
  if (isOwnTake) RewardTake(card.GetTransform().Position(), card.CardAbility);
}

void PlaySceneHandler::RewardTake(Vec3 place, int cardAbility) {
  const Action countUp = [this] { RedrawCoins(true); };
  comboHandler->IncreaseCombo();
  comboHandler->AnimationWobbaComboReward(place, countUp);
  comboHandler->AnimationCardCombo(place, countUp);
  scoreHandler->UpdateScore(cardAbility, comboHandler->ContinueusCombo());
  mascot->Applaud(comboHandler->ContinueusCombo());
}

void PlaySceneHandler::UnlockStockUnlessCardsFly() {
  DeckHandler& stock = DeckHandler::Instance();
  stock.moveToDeckList.empty() ? stock.Unlock() : stock.Lock();
}

// No move is left to make, to buy or to take back.
void PlaySceneHandler::CloseBoard() {
  Lock();
  HideStockOutButtons();
  SetUndo(UNDOTYPE::NONE);
}

void PlaySceneHandler::EndIfBoardIsEmpty() {
  if (CardHandler::Instance().GetCardCount() <= 0) ShowResultPopup(true);
}

void PlaySceneHandler::OnDeckBeginMouseDownEvent() {
  TellLessonOfTap();
  comboHandler->DecreaseCombo();
  const Deck& open = *DeckHandler::Instance().CurrentDeck;
  if (!open.IsJoker() && CardHandler::Instance().AnimationShake(TakeValue(open))) OnMissedCard();
  cardHintHandler->RemoveHint();
}

void PlaySceneHandler::OnMissedCard() {
  mascot->Wince();
  CMR::QuestManager::Instance().UpdateMissCardQuest(1);
  GooglePlayPopupHandler::ReportMissCardQuest();
  const Data::Level& level = currentLeveldata;
  if (level.packIndex == 0 && level.levelIndex < kBeginnerLevels && !level.record().isClear) {
    TutorialHandler::Instance().StartUndo1Tutorial();
  }
}

void PlaySceneHandler::OnDeckEndMouseDownEvent() {
  if (DeckHandler::Instance().GetCardCount() <= 0) {
    ShowStockOutButtons();
  } else {
    CardHandler::Instance().UpdateCardPerTurn(nullptr);
  }
  SetUndo(UNDOTYPE::DECK);
  cardHintHandler->UpdateHint();
}
