/*
 * Spreads ink from an uncovered octopus to the visible cards in its reach, and remembers them in
 * aroundCards so that it can lift the ink again.
 */
#include "board/abilities/curtain_card_ability.h"

#include "board/cards/card_handler.h"
#include "board/effects/card_effects.h"
#include "board/rules/reach.h"
#include "meta/quests/quest_manager.h"
#include "social/gameservices/google_play_popup_handler.h"

void CurtainCardAbility::UpdateCard(Card& taken) {
  // The neighbours keep their ink until the collect flight has ended.
  curtain->SetActive(false);
  ShowCardEffect(card_effect::kOctopusFlees, taken);
  Uncover(taken);
  CMR::QuestManager::Instance().UpdateRemoveCurtainCardQuest(1);
  GooglePlayPopupHandler::ReportRemoveCurtainCardQuest();
}

void CurtainCardAbility::UpdateVisibleCard(bool isVisible) {
  if (!isVisible) return;
  for (const Ref<Card>& other : CardHandler::Instance().VisibleCardList()) {
    // This runs after every move, so cards that are already listed are skipped.
    if (other == card || Holds(aroundCards, *other) || !IsInInkReach(card->GetCell(), other->GetCell()))
      continue;
    other->SetCurtainImage(true);
    aroundCards.push_back(other);
  }
}

// A card that is covered or taken loses its ink by itself, and may be inked anew when it comes back.
void CurtainCardAbility::ForgetCard(const Card& other) {
  card == &other ? LiftInk() : Remove(aroundCards, other);
}

void CurtainCardAbility::LiftInk() {
  // The list is emptied before the loop, so a second call finds nothing to lift.
  for (const Ref<Card>& inked : std::exchange(aroundCards, {})) inked->SetCurtainImage(false);
}
