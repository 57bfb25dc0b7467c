/*
 * Borrows a burst from the pool, copies the card's position and scale, and returns it after its
 * set time; without a pool item nothing is shown.
 */
#include "board/effects/card_effects.h"

#include "board/cards/card_handler.h"
#include "core/pool/tn_pool.h"

void ShowCardEffect(const CardEffect& effect, const Card& card) {
  auto* burst = TNPool::GetItem<TNRecycler>(effect.item, &CardHandler::Instance().GetObject());
  if (!burst) return;
  burst->GetTransform().SetPosition(card.GetTransform().Position());
  burst->GetTransform().SetLocalScale(card.GetTransform().LocalScale());
  burst->RunAfter(effect.duration, [burst] { TNPool::Abandon(burst->GetObject()); });
}
