#pragma once

#include "engine/prelude.h"

// Counts down to the end of a sale and hides its object when the sale is over. Two lines can take turns in
// a ticker, in which y = 0 is in view and 1 and -1 are not.
class SaleCountdown : public Component {
 public:
  // Set by the builder.
  Ref<Label> timeText;
  Ref<Transform> saleTextTrans;
  std::string saleType;

 protected:
  void StartCountdown() { StartRoutine(CoCountdown()); }
  void StartTicker(Transform& first, Transform& second);

 private:
  // Nothing for a type that the class does not know.
  virtual std::optional<DateTime> SaleEnd() const = 0;
  // Whether the end is asked for again at every tick rather than taken once.
  virtual bool EndMoves() const { return false; }

  void OnDisable() override { StopAllRoutines(); }
  Routine CoCountdown();
  static Routine CoTicker(Ref<Transform> first, Ref<Transform> second);
};

// On a sale button. Its type is "weekend", which has a ticker, or "special".
class SaleButtonAnimation : public SaleCountdown {
 public:
  const ClassTable& Class() const override;

  Ref<Transform> weekendTextTrans;

 private:
  void OnEnable() override;
  std::optional<DateTime> SaleEnd() const override;
  // A clock set back while the special offer shows starts it again at once.
  bool EndMoves() const override { return saleType == "special"; }
};

// On a label whose title and countdown take turns. Its type is "first" or "weekend".
class SaleTextAnimation : public SaleCountdown {
 public:
  const ClassTable& Class() const override;

  Ref<Label> saleText;
  Ref<Transform> timeTextTrans;

 private:
  void OnEnable() override;
  std::optional<DateTime> SaleEnd() const override;
};
