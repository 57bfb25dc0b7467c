#pragma once

#include "core/pool/tn_recycler.h"

// The glow that marks what can be tapped: a card or, in a lesson, a round button.
class CardHint final : public TNRecycler {
 public:
  const ClassTable& Class() const override;
  void Release() override;
  void SetRound(bool isRound);

  // Set by the template.
  Ref<Object> cardOutline, roundOutline;
};
