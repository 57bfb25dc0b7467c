/*
 * Carries a take from its check to the removal of the card, and can undo it. cardList holds all
 * cards on the board and visibleCardList those within reach; a taken card leaves the second in
 * UpdateCard, but the first only in UpdateRemove. LiftOff collects the cards that come free and
 * ChangeChanceCard turns them up. This must happen before UpdateVisibleCardList runs for the card
 * above them, since it lists only cards whose IsVisible is set.
 */
#include "board/cards/card_handler.h"

#include "board/cards/card_take.h"
#include "board/play_state.h"
#include "board/rules/chance.h"
#include "board/stock/deck_handler.h"
#include "core/pool/tn_pool.h"

const ClassTable& CardHandler::Class() const {
  static const ClassTable table = Describe<CardHandler>("CardHandler", Component::Class())
                                      .Property("CardCount", &CardHandler::GetCardCount)
                                      .Property("GetCardCount", &CardHandler::GetCardCount)
                                      .Property("AnimationCount", &CardHandler::AnimationCount);
  return table;
}

bool CardHandler::IsUncovered(const Card& card) const {
  return card.IsVisible && Holds(visibleCardList, card);
}

Rect CardHandler::GetCardBound() const {
  // An empty board gives an empty rectangle at the handler's own position.
  Rect bounds = Rect::Around(GetTransform().Position(), Vec2(0));
  for (const Ref<Card>& card : cardList) bounds = bounds.Union(card->GetBounds());
  return bounds;
}

void CardHandler::ShowAllCard() {
  for (const Ref<Card>& card : cardList) card->ShowFace();
}

bool CardHandler::CanCollectCard(Card& selectedCard) {
  const Deck* open = DeckHandler::Instance().CurrentDeck.Get();
  const Take take = open ? DecideTake(selectedCard, *open, visibleCardList) : Take{};
  // A refusal leaves both cards unmarked. It is also the answer when there is no open deck.
  if (!take.partner) return false;
  Card& partner = *visibleCardList.at(*take.partner);
  selectedCard.linkCard = partner;
  selectedCard.willBeRemove = partner.willBeRemove = true;
  return true;
}

// By rank alone, so that a joker, or a pile without a value, shakes nothing.
bool CardHandler::AnimationShake(const OpenCard& open) {
  bool isAnyNext = false;
  for (const Ref<Card>& card : visibleCardList) {
    if (!FitsRank(TakeValue(*card), open)) continue;
    card->AnimationShake();
    // A linked card that fits counts too, though Card::AnimationShake does not move it.
    isAnyNext = true;
  }
  return isAnyNext;
}

// The cards that this take uncovers are listed last, so that they miss its turn. One that carries others off
// cannot be undone, and keeps no record.
void CardHandler::UpdateCard(Card& card, bool isRemove) {
  ApplyTake(card);
  UpdateCardPerTurn(&card);
  // A hit that only wears the card down still costs a turn, but the card stays listed and no undo
  // is recorded.
  if (!isRemove) return;
  if (card.takenAlong.empty()) {
    historyStack.push_back({card.CardNumber, card.CardAbility, card.CardShape, card.GetIndex(),
                            card.originalMatrix, card.GetBottomCards()});
  }
  for (const Ref<Card>& other : card.takenAlong) UpdateVisibleCardList(*other);
  UpdateVisibleCardList(card);
}

void CardHandler::ApplyTake(Card& card) {
  // While this is set, TakeAlong only notes the cards that the ability carries off, and UpdateCard
  // takes them off the list after the turn.
  cardBeingTaken = &card;
  card.UpdateCard();
  cardBeingTaken = nullptr;
}

void CardHandler::TakeAlong(Card& card, bool isOwnTake) {
  if (cardBeingTaken) {
    AddOnce(cardBeingTaken->takenAlong, card);
  } else if (!card.isLeaving) {
    UpdateVisibleCardList(card);
  }
  OnTakeAlongEvent.Raise(card, isOwnTake);
}

void CardHandler::UpdateCardPerTurn(const Card* card) {
  // Walks a copy, so that an ability which changes visibleCardList, as TakeAlong can, does not
  // break the loop. A null card spares nobody the turn.
  for (const Ref<Card>& other : Cards(visibleCardList)) {
    if (other != card) other->UpdateCardPerTurn();
  }
}

void CardHandler::UpdateVisibleCardList(Card& card) {
  for (const Ref<Card>& bottom : card.BottomCards()) {
    if (bottom->IsVisible && !bottom->isLeaving) AddOnce(visibleCardList, *bottom);
  }
  Remove(visibleCardList, card);
  // When two cards leave together and one lies on the other, the lower may go first. This mark
  // then keeps the upper one from listing it again.
  card.isLeaving = true;
}

void CardHandler::UpdateVisibleCards() {
  for (const Ref<Card>& card : Cards(visibleCardList)) card->UpdateVisibleCard(true);
}

void CardHandler::UpdateRemove(Card& card, bool isRemove) {
  if (!isRemove) return;
  // The card itself goes last, because Card::Release clears the takenAlong and linkCard that are
  // read here.
  for (const Ref<Card>& other : std::exchange(card.takenAlong, {})) RemoveCard(*other);
  if (card.linkCard) RemoveCard(*card.linkCard);
  RemoveCard(card);
}

void CardHandler::RemoveCard(Card& card) {
  // A card may be named twice, as a partner that is also in takenAlong, and is then removed once.
  if (!Holds(cardList, card)) return;
  // Comes before the card is given up, so that no ability on the board holds on to a card that has
  // gone to the pool.
  ForgetCard(card);
  Remove(cardList, card);
  TNPool::Abandon(card.GetObject());
}

void CardHandler::ForgetCard(const Card& card) {
  for (const Ref<Card>& other : cardList) other->ForgetCard(card);
}

// Cuts only the links of the cards below. The card keeps its own bottomCards, which UpdateCard
// still needs for the undo record and for listing what came free.
void CardHandler::LiftOff(Card& card) {
  for (const Ref<Card>& bottom : card.BottomCards()) {
    bottom->RemoveTopCard(card);
    if (bottom->GetTopCardCount() == 0) AddOnce(willbeVisibleCards, *bottom);
  }
}

void CardHandler::ChangeChanceCard() {
  if (willbeVisibleCards.empty()) return;
  // Runs before the flips, so that a traded rank is in place when the face appears. The early
  // return above also ensures that there is a card to draw.
  ApplyBoardChance();
  for (const Ref<Card>& card : std::exchange(willbeVisibleCards, {})) {
    card->SetVisibleWithAnimationRotation(true);
  }
}

// With the level's chance, one of the cards that turn up fits the open card.
void CardHandler::ApplyBoardChance() {
  if (!Roll(PlayState::Chance(), cardChancePercent)) return;
  Card& card = *DrawFrom(PlayState::Chance(), willbeVisibleCards);
  const int openRank = DeckHandler::Instance().OpenRank();
  // Without a fitting rank to trade, the card keeps its own.
  if (const auto rank = burketCardList.TradeForNeighbour(card.CardNumber, openRank)) {
    card.ChangeCard(*rank, card.CardShape);
  }
}

void CardHandler::UndoCard(Vec3 startPos, Action OnComplete) {
  Card* card = nullptr;
  if (!historyStack.empty()) card = TakeFromPool(historyStack.back().index, historyStack.back().matrix);
  // When the pool has no card, the record stays in the history, and OnComplete runs all the same.
  if (!card) return CallOnce(OnComplete);
  const HistoryData taken = std::move(historyStack.back());
  historyStack.pop_back();

  card->GetTransform().SetPosition(startPos - Vec3(0, 0, 1));
  // The card returns as a plain one, whatever kind it was. This must precede Animation, which does
  // nothing without an ability.
  card->SetBaseAbility();
  card->SetWillVisible(true);
  card->ChangeCard(taken.cardNumber, taken.cardShape);
  cardList.emplace_back(card);
  visibleCardList.emplace_back(card);
  card->Animation(card->RestPosition(), engine::FromEuler({0, 0, card->RestAngle()}), std::move(OnComplete));
  for (const Ref<Card>& bottom : taken.bottomCards) {
    card->AddBottomCard(*bottom);
    bottom->AddTopCard(*card);
    // Only cards within reach need turning down; one that another card still covers is not in the
    // list.
    if (Holds(visibleCardList, *bottom)) CoverAgain(*bottom);
  }
}

void CardHandler::CoverAgain(Card& card) {
  card.SetVisibleWithAnimationRotation(false);
  Remove(visibleCardList, card);
  // Abilities must let go of a covered card as they do of a removed one.
  ForgetCard(card);
}

Card* CardHandler::CopyToEmptyCard(Vec3 position, Vec3 rotation, int cardNumber, char cardShape) {
  Card* copy = CopyToEmptyCard(position, rotation);
  // The copy starts as a joker, and the value given here replaces that.
  if (copy) copy->ChangeCard(cardNumber, cardShape);
  return copy;
}

Card* CardHandler::CopyToEmptyCard(Vec3 position, Vec3 rotation) {
  // The copy has no cell and joins neither list, so RemoveCard passes it over.
  Card* copy = TakeFromPool(Vec3(0), "");
  if (!copy) return nullptr;
  copy->GetTransform().SetPosition(position);
  copy->GetTransform().SetLocalEulerAngles(rotation);
  copy->SetBaseAbility();
  copy->ChangeJokerCard();
  return copy;
}
