#pragma once

#include "core/navigation/handlers.h"

namespace engine {
class Animator;
}

// The chest at the end of a package: the player opens it and claims its coins, or three times as many for a
// video. Its parameter is the Data::Level that was just cleared.
class PackageClearPopupHandler : public PopupHandler {
 public:
  static constexpr const char* kName = "PackageClearPopup";
  static constexpr const char* kOpenTrigger = "open";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  // Opens and claims in one step.
  void OnEscape() override;

  void OnClickOpen();
  void OnClickClaim();
  void OnClickVideo();

  Ref<Object> title;
  // The chest.
  Ref<engine::Animator> animator;
  Ref<Label> textCoin;
  Ref<Object> btnOpen, btnClaim, btnVideo;
  Ref<Transform> coinGoalTrans, coinStartTrans;
  Ref<Label> rewardCoin;

 private:
  void Init();
  Routine CoAnimation();
  Routine CoAnimationOpen();
  Routine CoAnimationVideoReward();
  void OpenChest();
  void ShowReward(int coins);
  bool CanAct() const { return !isAnimation && !isClaimed; }
  void AnimationCoin(Action OnComplete);
  void FlyCoinsAndClose();

  int reward = 0;
  bool isAnimation = false;
  // The reward is paid, or about to be.
  bool isClaimed = false;
};
