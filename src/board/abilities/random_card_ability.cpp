/*
 * Draws a new rank for a card and passes it to a routine that locks the board, plays the effect,
 * waits 0.4 seconds and then sets the value. When the card is taken, it is uncovered and the
 * quests are told.
 */
#include "board/abilities/random_card_ability.h"

#include "board/board_lock.h"
#include "board/cards/card_handler.h"
#include "board/effects/card_effects.h"
#include "board/play_state.h"
#include "board/rules/chance.h"
#include "core/sound/tn_sound_helper.h"
#include "meta/quests/quest_manager.h"
#include "social/gameservices/google_play_popup_handler.h"

namespace {

Routine CoRainbow(Ref<Card> card, int rank) {
  BoardLock::Acquire();
  TNSoundHelper::Play("rainbow_card");
  ShowCardEffect(card_effect::kRainbow, *card);
  co_await Seconds{0.4f};
  card->SetCardNumber(rank);
  BoardLock::Release();
}

}  // namespace

RandomCardAbility::RandomCardAbility(Card& card, int moveTurn, int randomChancePercent)
    : CountdownCardAbility(card, moveTurn), changeChancePercent(randomChancePercent) {}

void RandomCardAbility::UpdateCard(Card& card) {
  Uncover(card);
  CMR::QuestManager::Instance().UpdateRemoveRandomCardQuest(1);
  GooglePlayPopupHandler::ReportRemoveRandomCardQuest();
}

void RandomCardAbility::Change(Card& card) {
  CardHandler& board = CardHandler::Instance();
  Random& random = PlayState::Chance();
  // Stays kNoRank when the roll fails, and SetCardNumber then draws a rank of its own.
  // SetCardNumber draws a new suit in either case.
  int rank = kNoRank;
  if (Roll(random, changeChancePercent)) {
    rank = DrawNeighbour(random, DrawFrom(random, board.VisibleCardList())->CardNumber);
  }
  board.StartRoutine(CoRainbow(card, rank));
}
