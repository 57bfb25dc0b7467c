#include "board/abilities/link_card_ability.h"

#include "board/board_lock.h"
#include "board/cards/card_handler.h"
#include "board/effects/card_effects.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/render/sprite.h"
#include "meta/quests/quest_manager.h"
#include "social/gameservices/google_play_popup_handler.h"

// The crab leaves at once. What lies under the net is free too, but turns only when the net has gone.
void LinkCardAbility::UpdateCard(Card& card) {
  TNSoundHelper::Play("crab_remove");
  const bool isNet = card.CardAbility == Card::LINK1;
  link1 = isNet ? Ref(card) : card.linkCard;
  link2 = isNet ? card.linkCard : Ref(card);
  CardHandler::Instance().TakeAlong(*card.linkCard, false);
  Uncover(*link2);
  for (const Ref<Card>& bottom : link1->BottomCards()) {
    bottom->RemoveTopCard(*link1);
    if (bottom->GetTopCardCount() == 0) bottom->SetWillVisible(true);
  }
  CMR::QuestManager::Instance().UpdateRemoveFishnCrabCardQuest(1);
  GooglePlayPopupHandler::ReportRemoveFishnCrabCardQuest();
}

void LinkCardAbility::Animation(Card&, Vec3, Vec3, Action, Action OnComplete) {
  BoardLock::Acquire();
  link2->Animation(link1->GetTransform().Position(), *link1,
                   [self = shared_from_this(), net = link1, OnComplete] {
                     self->UpdateCardAfterAnimation(*net);
                     // First, because the completion may end the attempt and lock the navigator for that.
                     BoardLock::Release();
                     if (OnComplete) OnComplete();
                   });
}

// The fish swims off with the effect, and its card shrinks away in what is left of the sweep.
void LinkCardAbility::ShowAnimation(Card& card) {
  ShowCardEffect(card_effect::kCutNet, card);
  card.ImgNet().SetActive(false);
  card.img_ability->GetObject().SetActive(false);
  tween::Scale(card.GetTransform(), 0.0f, 0.3f).SetDelay(0.2f).SetEase(Ease::InBack);
}

void LinkCardAbility::UpdateCardAfterAnimation(Card& card) {
  CardHandler& board = CardHandler::Instance();
  for (const Ref<Card>& bottom : card.BottomCards()) {
    if (bottom->IsVisible) AddOnce(board.willbeVisibleCards, *bottom);
  }
  board.ChangeChanceCard();
}
