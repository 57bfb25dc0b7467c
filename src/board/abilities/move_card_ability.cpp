/*
 * Lets a card trade rank and suit with a random plain card each time its countdown runs out.
 * Change draws a partner, and Swap plays the crossing effect with the board locked, then trades
 * the values. The cards themselves keep their places and abilities.
 */
#include "board/abilities/move_card_ability.h"

#include "board/board_lock.h"
#include "board/cards/card_handler.h"
#include "board/effects/card_effects.h"
#include "board/effects/card_move_effect.h"
#include "board/play_state.h"
#include "board/rules/chance.h"
#include "core/pool/tn_pool.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/render/sprite.h"
#include "meta/quests/quest_manager.h"
#include "social/gameservices/google_play_popup_handler.h"

namespace {

bool CanBeSwapped(const Card& card) {
  // willBeMove keeps out a partner that is still crossing with another card.
  return card.CardAbility == Card::BASE && !card.willBeRemove && !card.IsHintCard && !card.willBeMove;
}

// Covered cards count too.
Card* FindPartner(const Card& card) {
  Cards candidates = CardHandler::Instance().CardList();
  Remove(candidates, card);
  while (!candidates.empty()) {
    Card& candidate = *DrawFrom(PlayState::Chance(), candidates);
    if (CanBeSwapped(candidate)) return &candidate;
    // Each rejected card is dropped, so the loop ends, with null if none fits. It has still used
    // up a draw from PlayState::Chance(), so filtering the list beforehand would change later
    // draws.
    Remove(candidates, candidate);
  }
  return nullptr;
}

void SetCrossing(Card& first, Card& second, bool isCrossing) {
  for (Card* card : {&first, &second}) {
    card->willBeMove = isCrossing;
    card->SetCardActive(!isCrossing);
  }
}

void TradeValues(Card& first, Card& second) {
  // Kept aside because ChangeCard overwrites them before the second card needs them.
  const int rank = first.CardNumber;
  const char suit = first.CardShape;
  first.ChangeCard(second.CardNumber, second.CardShape);
  second.ChangeCard(rank, suit);
}

void Swap(Card& card, Card& partner) {
  auto* effect =
      TNPool::GetItem<CardMoveEffect>(CardMoveEffect::kPoolItem, &CardHandler::Instance().GetObject());
  // Without an effect nothing would call back, so the trade is made at once and no lock is taken.
  if (!effect) return TradeValues(card, partner);
  BoardLock::Acquire();
  effect->SetCard(card, partner);
  SetCrossing(card, partner, true);
  // The callback must release the lock taken above; until then both cards keep their old values.
  effect->PlayAnimation([first = Ref(card), second = Ref(partner)] {
    SetCrossing(*first, *second, false);
    TradeValues(*first, *second);
    BoardLock::Release();
  });
}

}  // namespace

MoveCardAbility::MoveCardAbility(Card& card, int moveTurn) : CountdownCardAbility(card, moveTurn) {}

void MoveCardAbility::UpdateCard(Card& card) {
  Uncover(card);
  CMR::QuestManager::Instance().UpdateRemoveMoveCardQuest(1);
  GooglePlayPopupHandler::ReportRemoveMoveCardQuest();
}

void MoveCardAbility::UpdateCardBeforeAnimation(Card& card) {
  ShowCardEffect(card_effect::kBubblePang, card);
  card.img_ability->GetObject().SetActive(false);
  TNSoundHelper::Play("bubble_remove");
}

void MoveCardAbility::Change(Card& card) {
  // With no partner the turn passes without a trade, and the countdown starts over all the same.
  if (Card* partner = FindPartner(card)) Swap(card, *partner);
}
