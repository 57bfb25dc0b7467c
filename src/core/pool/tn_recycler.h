#pragma once

#include "engine/prelude.h"

enum class RECYCLE_STATE { ABANDONED, PREPARED, OCCUPIED };

// Makes an object an item of TNPool. A subclass tidies up in Release and gets ready in Reset.
class TNRecycler : public Component {
 public:
  const ClassTable& Class() const override;

  // Whether the pool may hand the object out.
  bool IsPrepared() const { return State == RECYCLE_STATE::PREPARED && IsRecycleable(); }

  virtual bool IsRecycleable() const { return !GetObject().IsActiveSelf(); }
  // When the object is given back.
  virtual void Release() { GetObject().SetActive(false); }
  // When it is taken.
  virtual void Reset() { GetObject().SetActive(true); }

  RECYCLE_STATE State = RECYCLE_STATE::PREPARED;
};
