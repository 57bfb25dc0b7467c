#pragma once

#include "core/navigation/handlers.h"

// A popup that only tells or asks something, and bubbles as it opens and closes.
class NoticePopupHandler : public PopupHandler {
 public:
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;

 protected:
  void Close();
  void ClickAndClose();
};

// Asks whether to leave the game.
class QuitPopupHandler : public NoticePopupHandler {
 public:
  static constexpr const char* kName = "QuitPopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnEscape() override { Close(); }
  void OnClickYes();
  void OnClickNo() { ClickAndClose(); }
  void OnClickSetting();

  Ref<Label> textCoin;
};

// Tells that the store has another version. Both buttons merely close it, and the back key does not.
class StoreUpdatePopupHandler : public NoticePopupHandler {
 public:
  static constexpr const char* kName = "StoreUpdatePopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnClickUpdateNow() { Close(); }
  void OnCloseUpdatePopup() { Close(); }

  Ref<Label> description;
};

// Tells that the network cannot be reached.
class NetworkErrorPopupHandler : public NoticePopupHandler {
 public:
  static constexpr const char* kName = "NetworkErrorPopup";

  const ClassTable& Class() const override;
  void OnEscape() override { Close(); }
  void OnClickClose() { ClickAndClose(); }
};
