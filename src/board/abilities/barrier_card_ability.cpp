/*
 * Plays a hit on a card that stays on the board under a cover of one or more layers. Animation
 * copies the open card as a blade, sends it across the blocked card and completes the move without
 * waiting for it. In mid-sweep ShowAnimation strips a layer; at the end UpdateCardAfterAnimation
 * clears the hit and, once the cover is worn away, makes the card a plain one and reports it to
 * the quests.
 */
#include "board/abilities/barrier_card_ability.h"

#include "board/cards/card_handler.h"
#include "board/effects/card_effects.h"
#include "board/stock/deck_handler.h"
#include "core/pool/tn_pool.h"
#include "engine/render/sprite.h"
#include "meta/quests/quest_manager.h"
#include "social/gameservices/google_play_popup_handler.h"

namespace {

// A take that is still in the air is the open card already: it lands at once, and the copy goes on from
// there.
Card* CopyFlyingCard(Card& flying) {
  const Transform& place = flying.GetTransform();
  Card* copy = CardHandler::Instance().CopyToEmptyCard(place.Position(), place.LocalEulerAngles(),
                                                       flying.CardNumber, flying.CardShape);
  // `place` refers to the live transform, so the copy must be made before the flight is completed
  // and the card moves on.
  flying.CompleteAnimation();
  return copy;
}

Card* CopyOpenCard() {
  const DeckHandler& stock = DeckHandler::Instance();
  if (!stock.moveToDeckList.empty()) return CopyFlyingCard(*stock.moveToDeckList.back());

  const Deck& open = *stock.CurrentDeck;
  const Vec3 position = open.GetTransform().Position(), angles = open.GetTransform().LocalEulerAngles();
  if (open.Type() == Deck::DECKTYPE::JOKER) return CardHandler::Instance().CopyToEmptyCard(position, angles);
  return CardHandler::Instance().CopyToEmptyCard(position, angles, open.CardNumber, open.CardShape);
}

}  // namespace

// The move is over at once, so that the player can go on while the blade still flies.
void BlockingCardAbility::Animation(Card& card, Vec3, Vec3, Action, Action OnComplete) {
  // The blade is copied before Init is called on the current deck below, because the copy reads
  // that deck's type, rank and suit.
  if (Card* blade = CopyOpenCard()) {
    blade->Animation(card.GetTransform().Position(), card, [blade, blocked = Ref(card)] {
      blocked->UpdateCardAfterAnimation();
      TNPool::Abandon(blade->GetObject());
    });
  } else {
    // With no blade there is no sweep to end, so the hit is finished here.
    card.UpdateCardAfterAnimation();
  }
  DeckHandler::Instance().CurrentDeck->Init(false);
  CallOnce(OnComplete);
}

void BlockingCardAbility::UpdateCardAfterAnimation(Card& card) {
  card.SetBeingHit(false);
  // Moss counts on ShowAnimation having run earlier in the sweep. With 2 layers, the first hit
  // leaves 1 and stops here; the second leaves 0 and goes on.
  if (!IsWornAway()) return;
  card.SetBaseAbility();
  ReportRemoval();
}

void BarrierCardAbility::ShowAnimation(Card& card) {
  ShowCardEffect(card_effect::kCutSeaweed, card);
  card.img_ability->GetObject().SetActive(false);
}

void BarrierCardAbility::ReportRemoval() const {
  CMR::QuestManager::Instance().UpdateRemoveBarrierCardQuest(1);
  GooglePlayPopupHandler::ReportRemoveBarrierCardQuest();
}

MultiBarrierCardAbility::MultiBarrierCardAbility(Card& card, int layers)
    : barrierCount(layers), originalBarrierCount(layers) {
  card.UpdateMultiBarrierImage(layers);
}

void MultiBarrierCardAbility::ShowAnimation(Card& card) {
  ShowCardEffect(card_effect::kCutMoss, card);
  // Lowered first, so the image shows what is left: 3 layers become 2.
  card.UpdateMultiBarrierImage(--barrierCount);
}

void MultiBarrierCardAbility::ReportRemoval() const {
  // Goes by the original count, as barrierCount has reached 0 when the last layer is cut. Other
  // counts than 2 and 3 report nothing.
  if (originalBarrierCount == 3) {
    CMR::QuestManager::Instance().UpdateRemoveMoss3CardQuest(1);
    GooglePlayPopupHandler::ReportRemoveMoss3CardQuest();
  } else if (originalBarrierCount == 2) {
    CMR::QuestManager::Instance().UpdateRemoveMoss2CardQuest(1);
    GooglePlayPopupHandler::ReportRemoveMoss2CardQuest();
  }
}
