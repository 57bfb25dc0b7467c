/*
 * Runs a ladder of daily rewards, one step per calendar day, from a switch, a step count and the
 * day of the last step in the preferences. Opening the popup marks the steps taken and prepares
 * the next one. A plain claim and a watched video meet in GetItem, which stores the step, pays it
 * and starts the closing animation. Payment does not wait for the animation, so a popup that
 * closes early loses no reward.
 */
#include "meta/rewards/daily7_reward_popup_handler.h"

#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/rewards/daily_video.h"
#include "meta/stored_day.h"
#include "monetisation/rewards/grant.h"
#include "ui/animation/node_ext2.h"

namespace {

using TNCommon::NodeExt2;
using Self = Daily7RewardPopupHandler;

constexpr std::string_view kLadderOnKey = "CAN_DAILY7";
constexpr StoredDay kLastStep{Self::DAILY_KEY};
constexpr float kTodayShineDepth = -0.12f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kVideoPatience = 0.25f;

bool IsLadderOn() { return Prefs::GetInt(kLadderOnKey) == 1; }

// Also the index of the next step.
int StepsTaken() { return std::clamp(Prefs::GetInt(Self::GAIN_COUNT), 0, Self::kSteps); }

}  // namespace

const ClassTable& Daily7RewardPopupHandler::Class() const {
  static const ClassTable table = Describe<Self>("Daily7RewardPopupHandler", GiftPopupHandler::Class())
                                      .Message("OnClickClaim", &Self::OnClickClaim)
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Message("OnClickVideo", &Self::OnClickVideo);
  return table;
}

void Daily7RewardPopupHandler::SetDaily7Reward() {
  Prefs::SetInt(kLadderOnKey, 1);
  Prefs::Flush();
}

bool Daily7RewardPopupHandler::IsPossibleDailyReward(DateTime day) {
  // A step is due only while the ladder is switched on, steps remain and none was taken on that
  // day.
  return IsLadderOn() && StepsTaken() < kSteps && kLastStep.IsNewDayOn(day);
}

bool Daily7RewardPopupHandler::HoldsBackDailyReward(DateTime day) {
  // Stays true through the day of the last step: DaysBefore gives 0 on that day and 1 on the next,
  // which lets go. A day that cannot be read counts as 0 and also holds back.
  return IsLadderOn() && (StepsTaken() < kSteps || kLastStep.DaysBefore(day).value_or(0) <= 0);
}

void Daily7RewardPopupHandler::OnEnterPopup(const Value& param) {
  GiftPopupHandler::OnEnterPopup(param);
  TNSoundHelper::Play("popup");
  Init();
}

void Daily7RewardPopupHandler::OnLeavePopup() {
  // The sequence would otherwise go on moving and hiding parts of a popup that has been left.
  rewardAnimation.Kill();
  TNSoundHelper::Play("popup");
}

void Daily7RewardPopupHandler::Init() {
  // Puts back what PlayRewardAnimation changes: it leaves the popup part above the screen and
  // hidden, and the shine switched off.
  popup->GetTransform().SetLocalPosition(Vec3(0));
  reward->GetTransform().SetLocalPosition(Vec3(0));
  popup->SetActive(true);
  shine->SetActive(true);
  reward->SetActive(false);

  const int taken = StepsTaken();
  for (int i = 0; i < kSteps; ++i) {
    // With two steps taken, days 1 and 2 are checked and the third reads as today. With all taken,
    // every day is checked and none is today.
    days[i]->SetText(i == taken ? Localized("7days_today") : Localized("7day_day", i + 1));
    checks[i]->SetActive(i < taken);
  }
  const bool hasStep = taken < kSteps;
  todayShine->SetActive(hasStep);
  // After the last step the index would lie past the end of the items.
  if (hasStep) ShowStep(taken);
  btnVideo->SetActive(false);
  if (hasStep) StartRoutine(CoOfferVideo());
}

// At launch the popup opens in the very frame in which the video is asked for, so it looks a second time.
Routine Daily7RewardPopupHandler::CoOfferVideo() {
  if (!kDailyVideo.IsAvailable()) co_await Seconds{kVideoPatience};
  // Asked after the wait, because the player may have claimed in the meantime.
  if (!IsSettled()) btnVideo->SetActive(kDailyVideo.Offer());
}

void Daily7RewardPopupHandler::ShowStep(int step) {
  todayShine->GetTransform().SetPosition(items[step]->GetTransform().Position());
  // SetPosition also copies the item's depth, so the shine's own depth has to be set afterwards.
  todayShine->GetTransform().SetLocalZ(kTodayShineDepth);
  rewardImg->SetSprite(items[step]->SpriteName());
  rewardText->SetText(fmt::format("x{}", itemCount[step]));
  // A fade of zero length shows the reward at once, after an earlier PlayRewardAnimation has faded
  // it out.
  NodeExt2::FadeIn(rewardImg->GetObject(), 0);
  NodeExt2::FadeIn(rewardText->GetObject(), 0);
}

void Daily7RewardPopupHandler::TakeStep(Press press) {
  if (Accept(press)) GetItem(false, [this] { CloseWhenAllowed(); });
}

void Daily7RewardPopupHandler::OnClickVideo() {
  if (!Accept(Press::SILENT)) return;
  const auto onEarned = [this] {
    // The video doubles the step, and its receipt is logged when the reward animation ends.
    GetItem(true, [this] {
      kDailyVideo.LogReceive();
      CloseWhenAllowed();
    });
  };
  // Accept has taken the press, so a video that earns nothing must open the popup for another one.
  kDailyVideo.Show(*this, onEarned, [this] { AllowAnotherPress(); });
}

// The day and the count go out with the wallet's flush, so that no crash can pay a step twice.
void Daily7RewardPopupHandler::GetItem(bool isDouble, Action onComplete) {
  // Read once, before the count is raised, so that the amount and the kind below belong to the
  // same step.
  const int step = StepsTaken();
  if (step == kSteps) return CloseWhenAllowed();
  // An item count of 50 pays 100 after a video, and the label is changed to match.
  const int count = itemCount[step] * (isDouble ? 2 : 1);
  rewardText->SetText(fmt::format("x{}", count));
  kLastStep.SetToday();
  Prefs::SetInt(GAIN_COUNT, step + 1);
  Grant(itemKind[step], count, "7day reward", LOG_FROM::DAY_7_REWARD);
  PlayRewardAnimation(std::move(onComplete));
}

void Daily7RewardPopupHandler::PlayRewardAnimation(Action onComplete) {
  // Takes 0.3 + 1 + 0.5 = 1.8 seconds before onComplete runs. The popup part moves up by a whole
  // view height, which carries it off the screen whatever the device's proportions.
  rewardAnimation = Sequence(*this)
                        .Append(tween::LocalMove(popup->GetTransform(), {0, GetScreenSize().y, 0}, 0.3f))
                        .AppendCallback([this] {
                          TNSoundHelper::Play("7days");
                          popup->SetActive(false);
                          reward->SetActive(true);
                        })
                        .AppendInterval(1)
                        .AppendCallback([this] {
                          shine->SetActive(false);
                          // The fades run beside the sequence, so the interval after them is what
                          // keeps the popup open until they are done.
                          NodeExt2::FadeOut(rewardImg->GetObject(), kFadeSeconds);
                          NodeExt2::FadeOut(rewardText->GetObject(), kFadeSeconds);
                        })
                        .AppendInterval(kFadeSeconds)
                        .OnComplete(std::move(onComplete));
}

Vec2 Daily7RewardPopupHandler::GetScreenSize() const { return Scene::GetCamera(&GetObject())->ViewSize(); }
