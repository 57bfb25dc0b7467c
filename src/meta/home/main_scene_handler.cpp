/*
 * Runs the home screen from entry to the start of a level. Entering brings the offers up to date,
 * then fills the counters, queues the popups and sets the buttons, and leaves the store check
 * running as a routine. Popups report back through completions that refresh what they may have
 * changed. Play goes through the ready popup and the base class's ThenStartLevel, which comes back
 * to StartLevel here when the player confirms.
 */
#include "meta/home/main_scene_handler.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "engine/text/label.h"
#include "meta/home/store_version_check.h"
#include "meta/map/package_scene_handler.h"
#include "meta/package_name.h"
#include "meta/popups/notice_popups.h"
#include "meta/rewards/daily7_reward_popup_handler.h"
#include "meta/rewards/daily_reward_popup_handler.h"
#include "meta/rewards/update_popup_handler.h"
#include "meta/rewards/welcomeback_popup_handler.h"
#include "meta/stored_day.h"
#include "monetisation/crosspromotion/cross_promotion_manager.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"
#include "monetisation/store/wallet.h"
#include "play/ready/ready_popup_handler.h"
#include "ui/animation/node_ext2.h"
#include "ui/layout/custom_stretcher.h"

namespace {

using TNCommon::NodeExt2;

constexpr StoredDay kLastTicketGift{"WELCOMEBACK_OPEN"};
constexpr float kPlayFadeSeconds = 0.6f;

const Data::Level* CurrentLevel() {
  const auto& save = DataContainer::Data().gameData.record();
  // Indexes come from the save. OnClickPlay tests the result for null.
  return DataContainer::NearestLevel(save.currentPackageIndex, save.currentLevelIndex);
}

// A player who cannot pay for a level gets back in, once a day.
bool IsTicketGiftDue() {
  using Tarnwick::Wallet;
  // Only asks; ShowPopups marks the day. At a level cost of 100, a player without tickets
  // qualifies with 99 coins but not with 100.
  return Wallet::GetItemCount("ticket") == 0 && kLastTicketGift.IsNewDay() &&
         Wallet::GetItemCount("coin") < CommonFunc::GetLevelCost();
}

}  // namespace

const ClassTable& MainSceneHandler::Class() const {
  using Self = MainSceneHandler;
  static const ClassTable table = Describe<Self>("MainSceneHandler", LobbySceneHandler::Class())
                                      .Message("OnClickPlay", &Self::OnClickPlay)
                                      .Message("OnClickPackage", &Self::OnClickPackage)
                                      .Message("OnClickDailyReward", &Self::OnClickDailyReward)
                                      .Message("Animation", &Self::Animation)
                                      .Message("AnimationParticle", &Self::AnimationParticle)
                                      .Property("isPlay", &Self::isPlay);
  return table;
}

void MainSceneHandler::OnEnterScene(const Value&) {
  // Comes first because the popups and buttons below depend on the offer states.
  UpdateOfferStates();
  AnimationInit();
  ShowCounters();
  ShowLevelInfo();
  CustomStretcher::Instance().ChangeBG("main");
  ShowPopups();
  UpdateQuestBadge();
  RefreshDailyButton();
  RefreshOfferButtons();
  if (auto* promotion = CrossPromotionManager::Instance()) promotion->Show(kName, CP_Mode::ROLLING);
  StartRoutine(StoreVersionCheck());
  // StartLevel left this true if a level was started from here; without the reset Play would stay
  // dead on the next visit.
  isPlay = false;
}

void MainSceneHandler::OnLeaveScene() {
  LobbySceneHandler::OnLeaveScene();
  // Ends a store check that still waits for its reply, so it queues no notice over the next scene.
  StopAllRoutines();
  if (auto* promotion = CrossPromotionManager::Instance()) promotion->Hide();
}

void MainSceneHandler::OnEscape() { Scene::ShowPopup(QuitPopupHandler::kName); }

void MainSceneHandler::AnimationInit() {
  // A fade of 0 seconds hides the button at once, ready for the fade-in.
  NodeExt2::FadeOut(*btnPlayImg, 0);
  NodeExt2::FadeOut(*btnPlayText, 0);
  particle->SetActive(false);
  constexpr float kPause = 0.25f;
  RunAfter(kPause, [this] { Animation(); });
  // 0.25 + 0.6 = 0.85 seconds after entry, just as the fade-in that began at 0.25 is complete.
  RunAfter(kPause + kPlayFadeSeconds, [this] { AnimationParticle(); });
}

void MainSceneHandler::Animation() {
  NodeExt2::FadeIn(*btnPlayImg, kPlayFadeSeconds);
  NodeExt2::FadeIn(*btnPlayText, kPlayFadeSeconds);
}

void MainSceneHandler::AnimationParticle() { particle->SetActive(true); }

void MainSceneHandler::ShowLevelInfo() {
  const auto& save = DataContainer::Data().gameData.record();
  // The saved index counts from 0, so index 4 is shown as level 5.
  textLevelInfo->SetText(
      fmt::format("{} - {}", PackageName(save.currentPackageIndex), save.currentLevelIndex + 1));
}

void MainSceneHandler::ShowPopups() {
  const Scene::OnClose refreshCoins = Then([this] { RefreshCoins(); });
  if (UpdatePopupHandler::IsShowUpdatePopup()) Scene::QueuePopup(UpdatePopupHandler::kName, {}, refreshCoins);
  if (WelcomebackPopupHandler::IsPossibleWelcomeGift()) {
    Scene::QueuePopup(WelcomebackPopupHandler::kName, {}, refreshCoins);
  }
  QueueDailyReward();
  if (IsTicketGiftDue()) {
    // Marked when queued rather than when closed, so coming back to this screen on the same day
    // does not queue the gift again.
    kLastTicketGift.SetToday();
    // The same popup as the welcome gift above; the parameter tells the two apart.
    Scene::QueuePopup(WelcomebackPopupHandler::kName, "ticket", refreshCoins);
  }
  QueueOffers();
  if (WeekendSalePopupHandler::CanShowWeekendPopup()) {
    Scene::QueuePopup("WeekendSalePopup", {}, ThenRefreshShop());
  }
}

void MainSceneHandler::QueueDailyReward() {
  // The seven-day reward has precedence. The plain daily reward is considered only when that one
  // is not due, so one entry queues at most one of them.
  if (Daily7RewardPopupHandler::IsPossibleDailyReward()) {
    Scene::QueuePopup(Daily7RewardPopupHandler::kName, {}, Then([this] {
                        RefreshCoins(true);
                        // Hidden outright, whereas the plain daily reward asks again through
                        // RefreshDailyButton.
                        btnDailyReward->SetActive(false);
                      }));
  } else if (DailyRewardPopupHandler::IsPossibleDailyReward()) {
    Scene::QueuePopup(DailyRewardPopupHandler::kName, {}, ThenRefreshDailyReward());
  }
}

void MainSceneHandler::RefreshDailyButton() {
  btnDailyReward->SetActive(DailyRewardPopupHandler::IsPossibleDailyReward());
}

Scene::OnClose MainSceneHandler::ThenRefreshDailyReward() {
  return Then([this] {
    RefreshCoins();
    RefreshDailyButton();
  });
}

void MainSceneHandler::OnClickPlay() {
  const Data::Level* level = CurrentLevel();
  // Once a start is confirmed, further presses do nothing until the scene is entered again.
  // Without a level there is neither sound nor popup.
  if (isPlay || !level) return;
  TNSoundHelper::Play("btn_click");
  Scene::ShowPopup(ReadyPopupHandler::kName, *level, ThenStartLevel(*level));
}

void MainSceneHandler::StartLevel(const PlayParameter& attempt) {
  // Set only on confirmation: a player who backs out of the ready popup can press Play again.
  isPlay = true;
  LobbySceneHandler::StartLevel(attempt);
}

void MainSceneHandler::OnClickPackage() {
  TNSoundHelper::Play("btn_click");
  Scene::ChangeTo(PackageSceneHandler::kName, PackageSceneHandler::STATE::NONE);
}

void MainSceneHandler::OnClickDailyReward() {
  TNSoundHelper::Play("btn_click");
  Scene::ShowPopup(DailyRewardPopupHandler::kName, {}, ThenRefreshDailyReward());
}
