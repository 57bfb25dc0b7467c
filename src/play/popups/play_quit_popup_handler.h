#pragma once

#include "core/navigation/handlers.h"

// Asks whether to leave the level. Its parameter is the destination, "main" or "package"; it closes with the
// same on Yes, and with nothing on No.
class PlayQuitPopupHandler : public PopupHandler {
 public:
  static constexpr const char* kName = "PlayQuitPopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override;

  void OnClickYes();
  void OnClickNo();

 private:
  Value nextScene;
};
