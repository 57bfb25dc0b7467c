#pragma once

#include "engine/prelude.h"

// Counts the takes made without a draw, lights a pip for each, and pays for them: a few coins a take, and a
// bonus from Wobba at every fifth.
class ComboHandler final : public Component {
 public:
  static constexpr int COMBO_COUNT = 5;

  const ClassTable& Class() const override;

  // At the start of every attempt, with what the level cost.
  void Init(int cost);
  void IncreaseCombo();
  // A draw ends the combo; an undo takes `count` off it.
  void DecreaseCombo();
  void DecreaseCombo(int count);
  // Each pays what is due. Where nothing is, `OnComplete` is not called.
  void AnimationWobbaComboReward(Vec3 pos, Action OnComplete);
  void AnimationCardCombo(Vec3 pos, Action OnComplete);

  int ContinueusCombo() const { return continueusCombo; }
  int SumComboCount() const { return sumComboCount; }

  // Set on the scene. The mascot is the resting Wobba, from whose place the cheering one jumps.
  std::vector<Ref<Object>> combos;
  Ref<Object> coinImgTrans;
  Ref<Object> mascot;

 private:
  int GetWobbaComboReward();
  void UpdatePips();
  void CountCheers(int change);

  // Takes since the last bonus, and since the last draw.
  int currentCombo = 0;
  int continueusCombo = 0;
  int sumComboCount = 0;
  int rewardCount = 0;
  int levelCost = 0;
  int runningCheers = 0;
};
