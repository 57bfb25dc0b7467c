#pragma once

#include "core/data/records.h"
#include "core/navigation/handlers.h"

// The parameter of "ResultPopup".
struct AttemptResult {
  Data::Level level;
  bool isClear = false;
  int stars = 0;
  int coins = 0;
};

// The popup that closes every attempt. Opening it on a clear is what saves the progress. It closes with one
// of the four answers below, and the play scene decides where that leads.
class ResultPopupHandler : public PopupHandler {
 public:
  static constexpr const char* kName = "ResultPopup";
  static constexpr const char* kNext = "next";
  static constexpr const char* kReplay = "replay";
  static constexpr const char* kPackageClear = "packageclear";
  static constexpr const char* kPackageScene = "packagescene";
  // Tweens of this id are completed when the popup closes.
  static constexpr const char* kClearTweenId = "clear_ani";

  // Raised with the answer before the popup closes, where the change of scene need not wait for that.
  static inline Event<const std::string&> OnChangeSceneEvent;

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override;

  void OnClickNext();
  void OnClickReplay();
  void OnClickClose();
  void OnClickSetting();
  void OnClickVideo();

  Ref<Label> title;
  // The coins won, and the wallet's.
  Ref<Label> text, textCoin;
  Ref<Transform> coinStart, coinEnd;
  std::vector<Ref<Object>> stars, clearObjs, failObjs, particles;
  Ref<Label> fishClearText, fishFailText;
  Ref<Object> btnVideo;
  // Holds the coins won; it makes room for the video button.
  Ref<Transform> rewardCoinTrans;

 private:
  void Init();
  void ShowFailure();
  void ShowClear(const AttemptResult& result);
  void ShowVideoButton(bool isShown);
  Routine CoAnimationClear(int starCount);
  void AnimatoinCoin(Action OnComplete);
  bool IsBusy() const;
  bool Click();
  void Answer(const std::string& result, bool changesScene);

  bool isClear = false;
  // The stars are appearing.
  bool isAnimation = false;
  bool isPackageClear = false;
  bool isVideoOnOffer = false;
  int clearRewardCoin = 0;
};
