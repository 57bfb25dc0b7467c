#pragma once

#include "core/pool/tn_recycler.h"

// A pooled effect that one call starts. It changes nothing in the game: it only times its caller's callback,
// and then returns to the pool by itself.
class BoardEffect : public TNRecycler {
 public:
  // One that is taken back early never calls back.
  void Release() override;

 protected:
  void Finish(const Action& OnComplete);
  // An empty sequence, at whose end the effect finishes.
  Sequence BeginSequence(Action OnComplete);
};
