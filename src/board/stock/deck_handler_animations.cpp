// The stock's entrance at the deal, and its exit at a clear, when each card that is left turns into coins.

#include "board/effects/bonus_info.h"
#include "board/play_state.h"
#include "board/rules/reward_rules.h"
#include "board/stock/deck_handler.h"
#include "core/pool/tn_pool.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "social/analytics/economy_log.h"

namespace {

// The next card starts after 80% of this, 0.48 s, as long as there are at most four cards. From
// five on the other limit is shorter: 20 cards start 0.107 s apart, the last at about 2.03 s.
constexpr float kCashInTime = 0.6f;
// However many cards are left, the last one starts within this time.
constexpr float kLongestCashIn = 2.14f;

}  // namespace

void DeckHandler::AnimationAppearCards(const Action& OnComplete, float value) {
  IsPlayingAnimation = true;
  for (int order = 0; order < GetCardCount(); ++order) {
    // Counts from the far end of the stock: of three cards, order 0, 1 and 2 go to cards 2, 1 and
    // 0, so the next card to turn has the highest order.
    DropIn(GetDeckCard(GetCardCount() - 1 - order), order, value, OnComplete);
  }
}

void DeckHandler::AnimationAppearCurrentDeck() {
  IsPlayingAnimation = static_cast<bool>(CurrentDeck);
  if (CurrentDeck) DropIn(*CurrentDeck, 0, 1, {});
}

// All cards in the air share AnimationCount. Each holds a copy of OnComplete, but only the landing
// that brings the count to 0 calls its own: with three cards the count goes 2, 1, 0 and the third
// one reports.
void DeckHandler::DropIn(Deck& deck, int order, float value, const Action& OnComplete) {
  ++AnimationCount;
  const auto onLanding = [stock = Ref(this), OnComplete] {
    if (--stock->AnimationCount > 0) return;
    stock->IsPlayingAnimation = false;
    if (OnComplete) OnComplete();
  };
  deck.AnimationStart(order, onLanding, value);
}

void DeckHandler::AnimationRewardCoin(std::function<void(int)> UpdateScore) {
  StartRoutine(CoRewardCoin(std::move(UpdateScore)));
}

// The function is taken by value because the routine outlives the call that started it; a
// reference could dangle after the first pause.
Routine DeckHandler::CoRewardCoin(std::function<void(int)> UpdateScore) {
  const int count = GetCardCount();
  // Counted in full at the start; each CashIn gives back one, either at once or when its label has
  // finished.
  AnimationCount += count;
  for (int index = 0; index < count; ++index) {
    CashIn(index, UpdateScore);
    const float pause = std::min(kCashInTime * 0.8f, kLongestCashIn / count);
    co_await Seconds{pause};
  }
}

void DeckHandler::CashIn(int index, const std::function<void(int)>& UpdateScore) {
  // The index is checked again because the stock may have changed during the pauses.
  auto* label =
      index < GetCardCount() ? TNPool::GetItem<BonusInfo>(BonusInfo::kPoolItem, &GetObject()) : nullptr;
  if (!label) {
    --AnimationCount;
    return;
  }
  Deck& deck = GetDeckCard(index);
  deck.BonusAnimationStart(kCashInTime);
  const float height = 4.5f - (1 - GetTransform().LocalScale().y);
  label->GetTransform().SetPosition(deck.GetTransform().Position() + Vec3(-0.2f, height, -10));
  label->GetTransform().SetLocalEulerAngles(Vec3(0));
  label->GetTransform().SetLocalScale(1);
  // The combo counts from 1, while UpdateScore gets the index from 0.
  label->SetDeckCoin(index + 1, GetClearDeckReward(index + 1));
  if (UpdateScore) UpdateScore(index);
  TNSoundHelper::Play("card_remove");
  label->PlayAnimationDeckCoin(kCashInTime, [stock = Ref(this)] { --stock->AnimationCount; });
}

// Not a plain getter: each call pays the coins and logs them, so it must run just once per card.
int DeckHandler::GetClearDeckReward(int combo) {
  const int coins = LeftoverCoins(CommonFunc::GetLevelCost(), combo);
  PlayState::GetCoinInPlay(coins, "cleardeckreward");
  EconomyLog::SendEconomyLog(LOG_FROM::CLEAR_DECK_REWARD, LOG_TYPE::SUPPLY, "coin", coins);
  return coins;
}
