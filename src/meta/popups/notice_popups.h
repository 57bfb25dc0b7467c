#pragma once

#include "core/navigation/plain_popup_handler.h"

// Asks whether to leave the game.
class QuitPopupHandler : public PlainPopupHandler {
 public:
  static constexpr const char* kName = "QuitPopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnClickYes();
  void OnClickNo() { ClickAndClose(); }
  void OnClickSetting();

  Ref<Label> textCoin;
};

// Tells where a page lies that the desktop could not show, as on a machine without a browser.
class PageNoticePopupHandler : public PlainPopupHandler {
 public:
  static constexpr const char* kName = "PageNoticePopup";

  const ClassTable& Class() const override;
  // The parameter is where the page lies.
  void OnEnterPopup(const Value& param) override;
  void OnClickClose() { ClickAndClose(); }

  Ref<Label> address;
};

// Tells that the store has another version. Both buttons merely close it, and the back key does not.
class StoreUpdatePopupHandler : public PlainPopupHandler {
 public:
  static constexpr const char* kName = "StoreUpdatePopup";

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnEscape() override {}
  void OnClickUpdateNow() { Close(); }
  void OnCloseUpdatePopup() { Close(); }

  Ref<Label> description;
};

// Tells that the network cannot be reached.
class NetworkErrorPopupHandler : public PlainPopupHandler {
 public:
  static constexpr const char* kName = "NetworkErrorPopup";

  const ClassTable& Class() const override;
  void OnClickClose() { ClickAndClose(); }
};
