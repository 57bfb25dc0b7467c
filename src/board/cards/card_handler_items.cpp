// What the hammer, the wave and the bomb booster do to the tableau.

#include "board/cards/card_handler.h"
#include "board/cards/card_take.h"
#include "board/effects/card_effects.h"
#include "board/play_state.h"
#include "board/rules/chance.h"
#include "board/stock/deck_handler.h"

namespace {

constexpr int kWaveRunLength = 4;
// This lesson places a bomb of its own.
constexpr std::string_view kBombTutorialKey = "1_14";

// A new rank can make these fit the open card: not pairs or bombs, nor cards that ink keeps for a joker.
bool CanWaveChange(const Card& card) {
  const TakeCard value = TakeValue(card);
  return card.IsVisible && WayOfTaking(value.kind) == TakeWay::OntoOpenCard && !value.isInked;
}

}  // namespace

void CardHandler::UseHammerItem(bool isOn) {
  for (const Ref<Card>& card : Cards(visibleCardList)) {
    if (!card->IsLinkCard()) card->UseHammerItem(isOn);
  }
}

void CardHandler::UpdateUseHammerItem(Card& card) {
  if (card.IsRemoveCard()) {
    ApplyTake(card);
  } else {
    LiftOff(card);
    ChangeChanceCard();
  }
  card.UpdateUseHammerItem();
  ShowCardEffect(card_effect::kShatter, card);
  for (const Ref<Card>& other : card.takenAlong) UpdateVisibleCardList(*other);
  UpdateVisibleCardList(card);
  UpdateRemove(card, true);
  UpdateVisibleCards();
}

// The first cards that can change become a run upwards from the open card; the others only turn.
void CardHandler::UseWaveItem() {
  int rank = DeckHandler::Instance().OpenRank();
  int changesLeft = kWaveRunLength;
  for (const Ref<Card>& card : cardList) {
    if (card->isLeaving) continue;
    const bool changes = CanWaveChange(*card) && changesLeft-- > 0;
    if (changes) rank = RankAbove(rank);
    card->UseWaveItem(changes ? rank : card->CardNumber, card->CardShape, changes);
  }
}

void CardHandler::UseBombItem() {
  const PlayState::Tutorial& tutorial = *PlayState::tutorial;
  if (tutorial.isTutorial && tutorial.tutorialKey == kBombTutorialKey) return;
  Cards candidates = cardList;
  std::erase_if(candidates, [&](const Ref<Card>& card) {
    return card->isLeaving || card->IsLinkCard() || (tutorial.isTutorial && card->CardAbility != Card::BASE);
  });
  if (candidates.empty()) return;
  Card& chosen = *DrawFrom(PlayState::Chance(), candidates);
  chosen.SetBombAbility();
  ShowCardEffect(card_effect::kBombPlanted, chosen);
}
