#pragma once

#include "engine/prelude.h"

// Wobba in the corner of the play scene. She answers what happens on the board and is still otherwise.
class PlayMascot : public Component {
 public:
  enum class Mood { CALM, WORRIED, JOYFUL };

  const ClassTable& Class() const override;

  // The pose that she keeps between reactions.
  void SetMood(Mood value);
  // A hop that grows with the combo.
  void Applaud(int combo);
  // A shake of the head, at a card that was overlooked.
  void Wince();

  Ref<Sprite> body;

 private:
  Sequence BeginReaction(Mood pose);
  void Rest();

  Mood mood = Mood::CALM;
  Sequence reaction;
};
