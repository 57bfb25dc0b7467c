#pragma once

#include "core/navigation/plain_popup_handler.h"

class SettingSwitch;

// The player's switches, the links to help and store, and the ways out of a running level.
class SettingPopupHandler : public PlainPopupHandler {
 public:
  static constexpr const char* kName = "SettingPopup";
  // The popup closes with one of these, as a std::string, or with nothing.
  static constexpr const char* kGoHome = "main";
  static constexpr const char* kGoToMap = "package";

  // The popup's parameter: whether a level is running behind it.
  enum class STATE { PLAY, OTHER };

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;

  void OnClickSFX();
  void OnClickBGM();
  void OnClickPUSH();
  void OnClickHome() { ClickAndClose(kGoHome); }
  void OnClickChangeLevel() { ClickAndClose(kGoToMap); }
  void OnClickClose() { ClickAndClose(); }
  void OnClickHowToPlay();
  void OnClickRate();
  void OnClickContact();
  void OnClickGDPR();
  void OnClickGooglePlay();

  Ref<Label> textCoin;
  // What each STATE shows besides the buttons that both have.
  std::array<Ref<Object>, 2> settings;
  Ref<SettingSwitch> sfx, bgm, push;
  Ref<Object> consentStatusButton;

 private:
  void Init();
  void ShowSwitches();
};
