#pragma once

#include "engine/prelude.h"

// A countdown for a level against the clock, with a star for finishing in time.
class PlayTimeHandler : public Component {
 public:
  const ClassTable& Class() const override;

  void Init(float seconds);
  void Pause(bool value) { isPause = value; }
  void AddTime(float seconds);
  // On a clear the countdown stops, and the star shows if a whole second is left.
  bool IsGetStar(bool isClear);
  void UpdateUI();

  float LeftTime() const { return leftTime; }
  bool IsPause() const { return isPause; }

  Ref<Label> time;
  Ref<Object> star;

 private:
  void Update() override;

  float leftTime = 0;
  bool isPause = false;
};
