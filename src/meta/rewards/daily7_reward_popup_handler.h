#pragma once

#include "meta/rewards/gift_popup_handler.h"

// A new install's ladder of seven rewards, one step for each calendar day on which the player comes. Every
// way out of the popup takes the step; a rewarded video doubles it.
class Daily7RewardPopupHandler : public GiftPopupHandler {
 public:
  static constexpr const char* kName = "Daily7RewardPopup";
  static constexpr const char* DAILY_KEY = "7DAYS_REWARDS";
  static constexpr const char* GAIN_COUNT = "7DAYS_GAIN_COUNT";

  static constexpr int kSteps = 7;
  static constexpr std::array<const char*, kSteps> itemKind = {"highlight", "hammer", "wave", "ticket",
                                                               "ticket",    "ticket", "coin"};
  static constexpr std::array<int, kSteps> itemCount = {1, 1, 1, 1, 2, 3, 3000};

  // Switches the ladder on, at the very first run.
  static void SetDaily7Reward();
  // On another day: whether the step waits then for a player who does not come before.
  static bool IsPossibleDailyReward(DateTime day = Clock::Today());
  // The daily reward waits while the ladder runs, the day of its last step included.
  static bool HoldsBackDailyReward(DateTime day = Clock::Today());

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override { TakeStep(Press::SILENT); }
  void OnClickClaim() { TakeStep(Press::BUTTON); }
  void OnClickClose() { TakeStep(Press::BUTTON); }
  void OnClickVideo();

  std::array<Ref<Label>, kSteps> days;
  std::array<Ref<Object>, kSteps> checks;
  std::array<Ref<Sprite>, kSteps> items;
  Ref<Sprite> rewardImg;
  Ref<Label> rewardText;
  Ref<Object> popup, reward, shine, btnVideo, todayShine;

 private:
  void Init();
  void ShowStep(int step);
  Routine CoOfferVideo();
  void TakeStep(Press press);
  void GetItem(bool isDouble, Action onComplete);
  void PlayRewardAnimation(Action onComplete);
  Vec2 GetScreenSize() const;

  Tween rewardAnimation;
};
