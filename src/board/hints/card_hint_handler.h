#pragma once

#include "engine/prelude.h"

// Marks the cards that can be played, or else the stock. The highlight booster switches it on for the rest
// of an attempt.
class CardHintHandler final : public Component {
 public:
  static constexpr const char* kMarkerItem = "CardHint";

  const ClassTable& Class() const override;

  void Init();
  void UseHint();
  void RemoveHint();
  // Redraws the markers once the board has settled and input is unlocked.
  void UpdateHint();

  bool IsUse() const { return isUse; }
  const std::vector<Ref<Object>>& Hints() const { return hints; }

 private:
  Routine CoUpdateHint();
  void FindHintCard();
  void Mark(Vec3 position, float angle);

  std::vector<Ref<Object>> hints;
  bool isUse = false;
};
