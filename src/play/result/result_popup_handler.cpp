/*
 * Shows the outcome of an attempt and turns the player's choice into one of a few string answers.
 * OnEnterPopup resets the popup and branches into the failure or the clear view; a clear also
 * plays the stars and may offer a video for more coins. The buttons for next, replay, close and
 * settings pass through Click, which ignores them while the stars appear or another popup is open
 * or closing. Answer then raises the scene event if needed and closes the popup, in that order.
 */
#include "play/result/result_popup_handler.h"

#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/text/label.h"
#include "meta/popups/setting_popup_handler.h"
#include "monetisation/rewards/grant.h"
#include "monetisation/rewards/rewarded_video.h"
#include "play/coins/coin_counter.h"
#include "play/coins/coin_flight.h"
#include "play/items/inventory.h"
#include "play/scene/campaign.h"

namespace {

constexpr RewardedVideo kVideo{"Result"};
constexpr float kCoinsBesideVideoX = -3.93f;
constexpr float kCoinFlightDepth = -20;

void SetAllActive(const std::vector<Ref<Object>>& objects, bool isActive) {
  for (const auto& object : objects) object->SetActive(isActive);
}

std::string OneOfThreeLines(std::string_view keyStem) {
  // The number is appended to the key: a draw of 2 turns "result_wobba_fail" into
  // "result_wobba_fail2".
  return Localized(fmt::format("{}{}", keyStem, Random::Shared().Between(1, 3)));
}

}  // namespace

const ClassTable& ResultPopupHandler::Class() const {
  using Self = ResultPopupHandler;
  static const ClassTable table = Describe<Self>("ResultPopupHandler", PopupHandler::Class())
                                      .Message("OnClickNext", &Self::OnClickNext)
                                      .Message("OnClickReplay", &Self::OnClickReplay)
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Message("OnClickSetting", &Self::OnClickSetting)
                                      .Message("OnClickVideo", &Self::OnClickVideo)
                                      .Property("isClear", &Self::isClear)
                                      .Property("clearRewardCoin", &Self::clearRewardCoin)
                                      .Property("isAnimation", &Self::isAnimation)
                                      .Property("isPackageClear", &Self::isPackageClear);
  return table;
}

void ResultPopupHandler::OnEnterPopup(const Value& param) {
  TNSoundHelper::Play("popup");
  Init();
  ShowCoinCount(*textCoin, false);
  const AttemptResult* result = param.Expect<AttemptResult>(kName);
  title->SetText(result ? fmt::format("{} - {}", PackageTitle(result->level), result->level.levelIndex + 1)
                        : "");
  clearRewardCoin = result ? result->coins : 0;
  text->SetText(engine::text::Thousands(clearRewardCoin));
  // A missing result counts as a failure with no coins. The null test comes first, so ShowClear
  // below never dereferences a null pointer.
  isClear = result && result->isClear;
  isClear ? ShowClear(*result) : ShowFailure();
}

void ResultPopupHandler::OnLeavePopup() {
  TNSoundHelper::Play("popup");
  Tweens::Complete(kClearTweenId, Callbacks::NONE);
}

// Hides everything of both outcomes, so that each view only has to switch on its own objects. The
// video offer is not reset here because both views set it through ShowVideoButton.
void ResultPopupHandler::Init() {
  for (const auto* objects : {&stars, &particles, &clearObjs, &failObjs}) SetAllActive(*objects, false);
  isPackageClear = false;
  isAnimation = false;
}

void ResultPopupHandler::ShowFailure() {
  ShowVideoButton(false);
  fishFailText->SetText(OneOfThreeLines("result_wobba_fail"));
  SetAllActive(failObjs, true);
}

void ResultPopupHandler::ShowClear(const AttemptResult& result) {
  ShowVideoButton(kVideo.Offer());
  isPackageClear = EarnsChest(result.level);
  // A clear that earns the chest uses the key without a number; other clears draw one of the
  // numbered lines.
  fishClearText->SetText(isPackageClear ? Localized("result_wobba_clear")
                                        : OneOfThreeLines("result_wobba_clear"));
  SetAllActive(clearObjs, true);
  // Limits the count to the star objects there are: with three of them, 5 becomes 3 and -1 becomes
  // 0. The particles are indexed alike, so that list must be at least as long as the stars.
  const int starCount = std::clamp(result.stars, 0, static_cast<int>(stars.size()));
  StartRoutine(CoAnimationClear(starCount));
}

void ResultPopupHandler::ShowVideoButton(bool isShown) {
  // The flag and the button are set together, because OnClickVideo goes by the flag alone.
  isVideoOnOffer = isShown;
  btnVideo->SetActive(isShown);
  rewardCoinTrans->SetLocalPosition({isShown ? kCoinsBesideVideoX : 0, 0, 0});
}

Routine ResultPopupHandler::CoAnimationClear(int starCount) {
  // Blocks the answers until the last star has settled. Three stars take 0.3 + 3 × 0.2 + 0.2 = 1.1
  // seconds, none takes 0.5.
  isAnimation = true;
  co_await Seconds{0.3f};
  for (int i = 0; i < starCount; ++i) {
    stars[i]->SetActive(true);
    particles[i]->SetActive(true);
    TNSoundHelper::Play("star_add");
    co_await Seconds{0.2f};
  }
  co_await Seconds{0.2f};
  isAnimation = false;
}

// A change of scene must not be asked for while the navigator would refuse to close the popup.
bool ResultPopupHandler::IsBusy() const {
  return isAnimation || Scene::IsPopupShowing() || Scene::IsPopupClosing();
}

// True means that the click may go ahead; a busy popup gives neither sound nor action.
bool ResultPopupHandler::Click() {
  if (!IsBusy()) TNSoundHelper::Play("btn_click");
  return !IsBusy();
}

void ResultPopupHandler::Answer(const std::string& result, bool changesScene) {
  // Listeners hear the answer while the popup is still open. The chest and replay answers skip the
  // event and reach the opener only through the closing value.
  if (changesScene) OnChangeSceneEvent.Raise(result);
  Scene::ClosePopup(kName, result);
}

void ResultPopupHandler::OnClickNext() {
  if (Click()) isPackageClear ? Answer(kPackageClear, false) : Answer(kNext, true);
}

void ResultPopupHandler::OnClickReplay() {
  if (Click()) Answer(kReplay, false);
}

void ResultPopupHandler::OnClickClose() {
  if (Click()) OnEscape();
}

void ResultPopupHandler::OnEscape() {
  // A chest that was earned gives the same answer here as on Next, so closing does not bypass it.
  // Otherwise the player goes to the package scene, with the event raised only after a clear.
  if (!IsBusy()) isPackageClear ? Answer(kPackageClear, false) : Answer(kPackageScene, isClear);
}

void ResultPopupHandler::OnClickSetting() {
  if (Click()) Scene::ShowPopup("SettingPopup", SettingPopupHandler::STATE::OTHER);
}

void ResultPopupHandler::OnClickVideo() {
  if (!isVideoOnOffer) return;
  kVideo.Show(*this, [this] {
    // The button stays in sight until the coins have arrived.
    if (!std::exchange(isVideoOnOffer, false)) return;
    // Taking back the offer just above makes a repeated reward callback pay nothing. The coins are
    // granted before they fly, so leaving during the flight does not lose them; only the wallet
    // label waits for their arrival.
    Grant(item_id::kCoin, clearRewardCoin, "clear_video_reward");
    kVideo.LogReceive();
    AnimatoinCoin([this] {
      ShowCoinCount(*textCoin, true);
      ShowVideoButton(false);
    });
  });
}

void ResultPopupHandler::AnimatoinCoin(Action OnComplete) {
  // Takes just x and y from the two transforms and gives both ends the same depth, so the coins
  // fly in one plane whatever the depth of the labels.
  const CoinFlight flight{.from = {Vec2(coinStart->Position()), kCoinFlightDepth},
                          .to = {Vec2(coinEnd->Position()), kCoinFlightDepth},
                          .parent = &GetObject(),
                          .swells = true,
                          .chimes = true};
  FlyCoins(*this, flight, std::move(OnComplete));
}
