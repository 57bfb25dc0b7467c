#pragma once

#include "core/navigation/handlers.h"

// A popup that hands something out. The first press settles the showing: from then until the popup is
// entered again every other press is ignored, so nothing is ever paid twice.
class GiftPopupHandler : public PopupHandler {
 public:
  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;

  Ref<Label> textCoin;

 protected:
  enum class Press { BUTTON, SILENT };

  // False when the showing is already settled. A button that is accepted clicks.
  bool Accept(Press press);
  // After a press that came to nothing, such as a failed video.
  void AllowAnotherPress() { isClick = false; }
  bool IsSettled() const { return isClick; }
  // Flies coins in front of the popup, straight or in an arc, for a second.
  void FlyGiftCoins(const Transform& start, const Transform& goal, bool isArced, Action onArrival);

 private:
  bool isClick = false;
};
