#pragma once

#include "core/navigation/handlers.h"

// A popup that owes the player nothing on the way out. It bubbles as it opens and closes, and the back key
// closes it.
class PlainPopupHandler : public PopupHandler {
 public:
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override { Close(); }

 protected:
  // False for a popup that opens and closes in silence.
  virtual bool Bubbles() const { return true; }

  static void Click();
  // The result goes to the opener.
  void Close(Value result = {});
  void ClickAndClose(Value result = {});
};
