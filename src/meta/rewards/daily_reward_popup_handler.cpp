/*
 * Runs one showing of the card pick, from dealing the cards to paying the prize. Entering resets
 * the cards, draws the prize and deals; a card press starts the reveal, which ends by showing the
 * claim buttons. Two flags steer the presses: isOpen says that a card has been picked, while the
 * settled flag of the base class says that a way out has been taken. Claim, close, escape and
 * video all pass through Accept, and those that pay end in RewardClaim.
 */
#include "meta/rewards/daily_reward_popup_handler.h"

#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/rewards/daily7_reward_popup_handler.h"
#include "meta/rewards/daily_video.h"
#include "meta/stored_day.h"
#include "monetisation/rewards/grant.h"
#include "monetisation/store/wallet.h"
#include "play/coins/coin_counter.h"
#include "social/analytics/custom_log.h"
#include "ui/animation/node_ext2.h"
#include "ui/input/touch_ui_item.h"

namespace {

using Tarnwick::Wallet;
using TNCommon::NodeExt2;
using Self = DailyRewardPopupHandler;

constexpr StoredDay kLastClaim{Self::DAILY_KEY};
constexpr const char* kRevealId = "dailyreward";
constexpr int kCardsInRow = 5;
constexpr float kPickedCardDepth = -0.5f;

// Two rows of five, 4 units apart and centred on zero: card 0 lies at (-8, 2.5), card 7 at (0,
// -2.5).
Vec3 PlaceOfCard(int index) { return {index % kCardsInRow * 4 - 8, index < kCardsInRow ? 2.5f : -2.5f, 0}; }

void FadeIn(Object& object, float seconds) {
  object.SetActive(true);
  NodeExt2::FadeInRecursively(object, seconds);
}

}  // namespace

const ClassTable& DailyRewardPopupHandler::Class() const {
  static const ClassTable table = Describe<Self>("DailyRewardPopupHandler", GiftPopupHandler::Class())
                                      .Message("OnClickCard", &Self::OnClickCard)
                                      .Message("OnClickClaim", &Self::OnClickClaim)
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Message("OnClickVideo", &Self::OnClickVideo)
                                      .Property("rewardItem", &Self::rewardItem)
                                      .Property("rewardValue", &Self::rewardValue);
  return table;
}

bool DailyRewardPopupHandler::IsPossibleDailyReward(DateTime day) {
  // While the ladder holds the reward back, the stored day of the last claim does not matter.
  return !Daily7RewardPopupHandler::HoldsBackDailyReward(day) && kLastClaim.IsNewDayOn(day);
}

void DailyRewardPopupHandler::OnEnterPopup(const Value& param) {
  GiftPopupHandler::OnEnterPopup(param);
  TNSoundHelper::Play("popup");
  Init();
  CalcReward();
  StartRoutine(OpenAnimation());
}

void DailyRewardPopupHandler::OnLeavePopup() {
  // Stops a reveal that is still running, so that its callbacks do not switch faces or bring up
  // buttons after the popup has gone.
  Tweens::Kill(kRevealId);
  TNSoundHelper::Play("popup");
}

void DailyRewardPopupHandler::Init() {
  isOpen = false;
  animationCard->SetLocalScale(1);
  animationCard->SetLocalEulerAngles(Vec3(0));
  for (int i = 0; i < std::ssize(cards); ++i) {
    Transform& card = cards[i]->GetTransform();
    // A move left over from an earlier deal would pull the card away from its starting place.
    Tweens::Kill(card);
    card.SetLocalPosition({0, -20, 0});
    // The tilt fans out over a row, from 30 degrees for the first card to -30 for the fifth.
    card.SetLocalEulerAngles({0, 30, 30 - 15 * (i % kCardsInRow)});
    FadeIn(*cards[i], 0);
  }
  FadeIn(*title, 0);
  animationCard->GetObject().SetActive(false);
  for (const Ref<Object>& later : {btnVideo, btnClaim, text, coin}) later->SetActive(false);
  NodeExt2::FadeOutRecursively(*btnClose, 0);
}

void DailyRewardPopupHandler::CalcReward() {
  const int cost = CommonFunc::GetLevelCost();
  // With a level cost of 100, 250 coins and 3 tickets make 550, which is just enough to count as
  // wealthy. The product is taken in 64 bits so that many tickets cannot overflow it.
  const int64_t wealth = Wallet::GetItemCount("coin") + int64_t{cost} * Wallet::GetItemCount("ticket");
  const auto candidates = DailyPrizeCandidates(wealth, cost, Prefs::GetInt(CustomLog::IAPCOUNT) >= 1);
  const DailyPrize& prize = candidates[Random::Shared().Below(std::ssize(candidates))];
  rewardItem = prize.item;
  rewardValue = prize.count;
  imgRewardCoin->SetSprite(PrizeSprite(rewardItem));
  ShowCount(rewardValue);
}

void DailyRewardPopupHandler::ShowCount(int count) {
  textRewardCoin->SetText(rewardItem == "coin" ? ::text::Thousands(count) : fmt::format("x{}", count));
}

Routine DailyRewardPopupHandler::OpenAnimation() {
  co_await Seconds{0.5f};
  for (int i = 0; i < std::ssize(cards); ++i) {
    tween::LocalMove(cards[i]->GetTransform(), PlaceOfCard(i), 0.5f);
    tween::LocalRotate(cards[i]->GetTransform(), Vec3(0), 0.2f).SetDelay(0.3f);
    co_await Seconds{0.1f};
  }
  co_await Seconds{0.5f};
  // A card can be picked while the others are still being dealt. Animation has hidden the prompt
  // by then, and it must not come back.
  if (!isOpen) FadeIn(*text, 0.2f);
  FadeIn(*btnClose, 0.2f);
}

void DailyRewardPopupHandler::OnClickCard(TouchUIItem& item) {
  TNSoundHelper::Play("btn_click");
  // The first test allows one pick per showing; the second ignores cards once the player has left
  // without picking and the popup is closing.
  if (isOpen || IsSettled()) return;
  isOpen = true;
  Animation(item.GetObject());
}

void DailyRewardPopupHandler::Animation(Object& selectedCard) {
  animationCard->SetPosition(selectedCard.GetTransform().Position());
  animationCard->SetLocalZ(kPickedCardDepth);
  animationCard->GetObject().SetActive(true);
  ShowFace(false);
  // The picked card vanishes at once because animationCard has taken its exact place; the others
  // fade over a second.
  for (const Ref<Object>& card : cards) NodeExt2::FadeOutRecursively(*card, card == &selectedCard ? 0 : 1);
  NodeExt2::FadeOutRecursively(*title, 1);
  text->SetActive(false);
  TNSoundHelper::Play("chest_open");

  // The card turns edge-on in 0.2 seconds, swaps its face while nothing of it can be seen, and
  // turns back. From 0.5 to 1.5 seconds it moves to the middle and doubles in size, and then the
  // buttons come.
  Sequence(*this)
      .Insert(0, tween::LocalRotate(*animationCard, {0, 90, 0}, 0.2f))
      .InsertCallback(0.2f, [this] { ShowFace(true); })
      .Insert(0.2f, tween::LocalRotate(*animationCard, Vec3(0), 0.2f))
      .Insert(0.5f, tween::LocalMove(*animationCard, {0, 0.5f, kPickedCardDepth}, 1))
      .Insert(0.5f, tween::Scale(*animationCard, 2, 1))
      .InsertCallback(1.5f, [this] { ShowClaimButtons(); })
      .SetId(kRevealId);
}

void DailyRewardPopupHandler::ShowFace(bool isFront) {
  animationCardBack->SetActive(!isFront);
  animationCardFront->SetActive(isFront);
}

void DailyRewardPopupHandler::ShowClaimButtons() {
  title->SetActive(false);
  coin->SetActive(true);
  // The player may have claimed by close or escape during the reveal. The coin counter is still
  // shown then, but no further button is offered.
  if (IsSettled()) return;
  FadeIn(*btnClaim, 0.5f);
  if (rewardItem != "ticket" && kDailyVideo.Offer()) FadeIn(*btnVideo, 0.5f);
}

// Leaving before the pick keeps the reward for later in the day.
void DailyRewardPopupHandler::ClaimOrLeave(Press press) {
  // Accept comes before the test of isOpen, so leaving without a pick also settles the showing and
  // later card presses do nothing.
  if (!Accept(press)) return;
  if (!isOpen) return CloseWhenAllowed();
  ClaimAnimation([this] {
    RewardClaim(rewardValue, "dailyreward");
    CloseWhenAllowed();
  });
}

void DailyRewardPopupHandler::OnClickVideo() {
  // The order matters: a press before the pick must fail on isOpen without reaching Accept, which
  // would settle the showing.
  if (!isOpen || !Accept(Press::SILENT)) return;
  const auto onEarned = [this] {
    ShowCount(rewardValue * 2);
    ClaimAnimation([this] {
      RewardClaim(rewardValue * 2, "dailyreward_video");
      kDailyVideo.LogReceive();
      CloseWhenAllowed();
    });
  };
  // When no reward is earned the showing is opened again, so the plain prize can still be claimed.
  kDailyVideo.Show(*this, onEarned, [this] { AllowAnotherPress(); });
}

void DailyRewardPopupHandler::ClaimAnimation(Action onComplete) {
  // Only coins have a flight to wait for; other prizes are paid and the popup closed within the
  // same call.
  if (rewardItem != "coin") return onComplete();
  FlyGiftCoins(*coinStartTrans, *coinGoalTrans, /*isArced=*/false, std::move(onComplete));
}

// The economy report counts the plain prize, also when a video has doubled it.
void DailyRewardPopupHandler::RewardClaim(int count, std::string_view source) {
  kLastClaim.SetToday();
  Grant(rewardItem, count, source);
  // For 1000 coins doubled by a video, Grant receives 2000 and this report 1000.
  EconomyLog::SendEconomyLog(LOG_FROM::DAILY_REWARD, LOG_TYPE::SUPPLY, rewardItem, rewardValue);
  ShowCoinCount(*textCoin, true);
}
