/*
 * Puts a glow on the uncovered cards that fit the open card, or on a stock card when none is
 * marked. UseHint switches hints on, UpdateHint then renews them once the board is at rest, and
 * Init switches them off. All markers sit in one list, which is emptied before a new search.
 */
#include "board/hints/card_hint_handler.h"

#include "board/cards/card_handler.h"
#include "board/cards/card_take.h"
#include "board/stock/deck_handler.h"
#include "core/navigation/scene.h"
#include "core/pool/tn_pool.h"

namespace {

bool DeservesHint(const Card& card, const Deck& open) {
  // No partners are passed in, so a card is judged against the open card alone, unlike in
  // IsPlayable.
  return FitsWithoutHelp(TakeValue(card), TakeValue(open));
}

}  // namespace

const ClassTable& CardHintHandler::Class() const {
  static const ClassTable table = Describe<CardHintHandler>("CardHintHandler", Component::Class())
                                      .Property("IsUse", &CardHintHandler::IsUse);
  return table;
}

void CardHintHandler::Init() {
  isUse = false;
  // A routine still waiting for the board would otherwise set markers after they were removed.
  StopAllRoutines();
  RemoveHint();
}

void CardHintHandler::UseHint() {
  isUse = true;
  FindHintCard();
}

void CardHintHandler::RemoveHint() {
  for (const Ref<Object>& marker : std::exchange(hints, {})) {
    if (marker) TNPool::Abandon(*marker);
  }
}

void CardHintHandler::UpdateHint() {
  // Calls may overlap: each search first removes the markers of the one before, so they do not
  // pile up.
  if (isUse) StartRoutine(CoUpdateHint());
}

// Not before the end of the frame: the move that asks for hints has yet to spread its ink.
Routine CardHintHandler::CoUpdateHint() {
  co_await EndOfFrame{};
  while (Scene::IsLocked() || DeckHandler::Instance().IsPlayingAnimation) co_await NextFrame{};
  FindHintCard();
}

// A marker goes where the card rests, which it may still be flying to.
void CardHintHandler::FindHintCard() {
  RemoveHint();
  const CardHandler& board = CardHandler::Instance();
  const DeckHandler& stock = DeckHandler::Instance();
  // Without an open card the old markers are gone and no new ones appear.
  if (!stock.CurrentDeck) return;
  for (const Ref<Card>& card : board.VisibleCardList()) {
    if (!DeservesHint(*card, *stock.CurrentDeck)) continue;
    Mark(board.GetTransform().ToWorld(card->RestPosition()), card->RestAngle());
    card->IsHintCard = true;
  }
  // With no card marked, the glow points at the stock, unless that is empty too.
  if (hints.empty() && stock.GetCardCount() > 0) Mark(stock.GetDeckCard(0).GetTransform().Position(), 0);
}

void CardHintHandler::Mark(Vec3 position, float angle) {
  Object* marker = TNPool::GetItem(kMarkerItem, &GetObject());
  if (!marker) return;
  marker->GetTransform().SetPosition(position - Vec3(0, 0, 2));
  marker->GetTransform().SetLocalEulerAngles({0, 0, angle});
  marker->GetTransform().SetLocalScale(1);
  hints.emplace_back(marker);
}
