/*
 * Leads the player from a fading title to a closed chest, then to its coins, and closes once they
 * have flown to the counter. Two flags gate the input: isAnimation while a step is playing, and
 * isClaimed from the moment a payment is chosen. The claim button pays the plain reward, the video
 * pays three times as much in its place, and the back key opens and claims at once. Each path
 * grants the coins before the flight, so the payment does not depend on the animation finishing.
 */
#include "play/result/package_clear_popup_handler.h"

#include "core/data/save_records.h"
#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/effects/animator.h"
#include "engine/text/label.h"
#include "monetisation/rewards/grant.h"
#include "monetisation/rewards/rewarded_video.h"
#include "play/coins/coin_counter.h"
#include "play/coins/coin_flight.h"
#include "play/items/inventory.h"
#include "play/scene/campaign.h"
#include "social/analytics/economy_log.h"
#include "ui/animation/node_ext2.h"

namespace {

constexpr RewardedVideo kVideo{"Packclear"};
constexpr int kVideoFactor = 3;
constexpr int kCoinsCountedPerFrame = 70;
constexpr float kTitleFadeTime = 0.5f;
constexpr float kHurriedSpeed = 5;
constexpr float kClaimY = -4.82f;
constexpr float kClaimBesideVideoX = -4.86f;

// Both flags are set before the one save, so they are stored together.
void MarkCompleted(const Data::Pack& pack) {
  pack.record().isClearPack = true;
  pack.record().isClearAnimation = true;
  pack.SaveContext();
}

}  // namespace

const ClassTable& PackageClearPopupHandler::Class() const {
  using Self = PackageClearPopupHandler;
  static const ClassTable table = Describe<Self>("PackageClearPopupHandler", PopupHandler::Class())
                                      .Message("OnClickOpen", &Self::OnClickOpen)
                                      .Message("OnClickClaim", &Self::OnClickClaim)
                                      .Message("OnClickVideo", &Self::OnClickVideo)
                                      .Property("isAnimation", &Self::isAnimation);
  return table;
}

void PackageClearPopupHandler::OnEnterPopup(const Value& param) {
  ShowCoinCount(*textCoin, false);
  const Data::Level* level = param.Expect<Data::Level>(kName);
  const Data::Pack* pack = level ? PackOf(*level) : nullptr;
  // Without a usable level or pack the reward is 0 and nothing is recorded, but the popup still
  // runs through its steps and can be closed.
  reward = pack ? pack->reward : 0;
  ShowReward(reward);
  // The pack is recorded on opening, not on claiming.
  if (pack) MarkCompleted(*pack);
  TNSoundHelper::Play("popup");
  Init();
  StartRoutine(CoAnimation());
}

void PackageClearPopupHandler::OnLeavePopup() { TNSoundHelper::Play("popup"); }

void PackageClearPopupHandler::Init() {
  isClaimed = false;
  // Clears a trigger left from an earlier opening, which could otherwise open the chest as soon as
  // it is shown. The speed is restored because OnEscape raises it.
  animator->ResetTrigger(kOpenTrigger);
  animator->speed = 1;
  animator->GetObject().SetActive(false);
  TNCommon::NodeExt2::FadeOut(*title, 0, false, nullptr);
  for (const auto& button : {btnOpen, btnClaim, btnVideo}) button->SetActive(false);
}

Routine PackageClearPopupHandler::CoAnimation() {
  isAnimation = true;
  TNCommon::NodeExt2::FadeIn(*title, kTitleFadeTime, 1, nullptr);
  // The chest and its button wait for the title to finish fading in; until then isAnimation makes
  // OnEscape do nothing.
  co_await Seconds{kTitleFadeTime};
  animator->GetObject().SetActive(true);
  btnOpen->SetActive(true);
  isAnimation = false;
}

void PackageClearPopupHandler::OnClickOpen() {
  if (CanAct()) StartRoutine(CoAnimationOpen());
}

Routine PackageClearPopupHandler::CoAnimationOpen() {
  isAnimation = true;
  OpenChest();
  co_await Seconds{1};
  // Asked only now, when the buttons are about to appear. The claim button sits in the middle when
  // alone and moves left when the video button joins it.
  const bool offersVideo = kVideo.Offer();
  btnClaim->GetTransform().SetLocalPosition({offersVideo ? kClaimBesideVideoX : 0, kClaimY, 0});
  btnClaim->SetActive(true);
  btnVideo->SetActive(offersVideo);
  isAnimation = false;
}

void PackageClearPopupHandler::OpenChest() {
  btnOpen->SetActive(false);
  TNSoundHelper::Play("chest_open");
  animator->SetTrigger(kOpenTrigger);
}

void PackageClearPopupHandler::OnClickClaim() {
  if (!CanAct()) return;
  // Set before the grant, so a second press or a late video reward finds the chest already
  // claimed.
  isClaimed = true;
  Grant(item_id::kCoin, reward, "packClear", LOG_FROM::PACKAGE_CLEAR);
  FlyCoinsAndClose();
}

void PackageClearPopupHandler::OnEscape() {
  if (!CanAct()) return;
  animator->speed = kHurriedSpeed;
  // OpenChest leaves isAnimation alone, and it has to: OnClickClaim checks CanAct again and would
  // refuse to pay if the flag were set here.
  OpenChest();
  OnClickClaim();
}

void PackageClearPopupHandler::OnClickVideo() {
  if (isClaimed) return;
  kVideo.Show(*this, [this] {
    // Checked again when the reward comes, because the chest may have been claimed since the
    // press. Whichever comes first pays, the other does nothing.
    if (!std::exchange(isClaimed, true)) StartRoutine(CoAnimationVideoReward());
  });
}

Routine PackageClearPopupHandler::CoAnimationVideoReward() {
  btnClaim->SetActive(false);
  btnVideo->SetActive(false);
  const int goal = kVideoFactor * reward;
  // Counts up in steps of 70, one per frame. A reward of 100 shows 100, 170 and 240, stops before
  // 310, and the line after the loop puts the exact 300 on display. A reward of 0 skips the loop.
  for (int shown = reward; shown < goal; shown += kCoinsCountedPerFrame) {
    ShowReward(shown);
    co_await NextFrame{};
  }
  ShowReward(goal);
  // The full goal is granted, not the difference, since the plain reward has not been paid on this
  // path.
  Grant(item_id::kCoin, goal, "packClearVideo", LOG_FROM::PACKAGE_CLEAR);
  kVideo.LogReceive();
  co_await NextFrame{};
  FlyCoinsAndClose();
}

void PackageClearPopupHandler::ShowReward(int coins) {
  rewardCoin->SetText(Localized("packclear_coin", coins));
}

void PackageClearPopupHandler::FlyCoinsAndClose() {
  AnimationCoin([] { Scene::ClosePopup(kName); });
}

void PackageClearPopupHandler::AnimationCoin(Action OnComplete) {
  isAnimation = true;
  const CoinFlight flight{.from = coinStartTrans->Position(),
                          .to = coinGoalTrans->Position() + Vec3(0, 0, -5),
                          .parent = &GetObject(),
                          .swells = true,
                          .chimes = true};
  FlyCoins(*this, flight, [this, OnComplete = std::move(OnComplete)] {
    // Cleared before the completion runs, so the popup is not left marked as animating when it
    // closes.
    isAnimation = false;
    OnComplete();
  });
}
