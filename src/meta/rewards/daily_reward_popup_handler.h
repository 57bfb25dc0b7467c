#pragma once

#include "meta/rewards/daily_prize.h"
#include "meta/rewards/gift_popup_handler.h"

class TouchUIItem;

// Once a day the player turns one of ten cards. The prize is chosen when the popup opens, so the pick only
// reveals it; the day counts as used when the prize is paid. A rewarded video doubles all but tickets.
class DailyRewardPopupHandler : public GiftPopupHandler {
 public:
  static constexpr const char* kName = "DailyRewardPopup";
  static constexpr const char* DAILY_KEY = "TODAY_DAILY";

  // On another day: whether the pick waits then for a player who does not come before.
  static bool IsPossibleDailyReward(DateTime day = Clock::Today());

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override { ClaimOrLeave(Press::SILENT); }
  void OnClickCard(TouchUIItem& item);
  void OnClickClaim() { ClaimOrLeave(Press::BUTTON); }
  void OnClickClose() { ClaimOrLeave(Press::BUTTON); }
  void OnClickVideo();

  std::vector<Ref<Object>> cards;
  Ref<Transform> animationCard;
  Ref<Object> animationCardBack, animationCardFront;
  Ref<Sprite> imgRewardCoin;
  Ref<Label> textRewardCoin;
  Ref<Object> btnVideo, btnClaim, btnClose;
  Ref<Object> text, title, coin;
  Ref<Transform> coinStartTrans, coinGoalTrans;

  std::string rewardItem;
  int rewardValue = 0;

 private:
  void Init();
  void CalcReward();
  void ShowCount(int count);
  Routine OpenAnimation();
  void Animation(Object& selectedCard);
  void ShowFace(bool isFront);
  void ShowClaimButtons();
  void ClaimOrLeave(Press press);
  void ClaimAnimation(Action onComplete);
  void RewardClaim(int count, std::string_view source);

  bool isOpen = false;
};
