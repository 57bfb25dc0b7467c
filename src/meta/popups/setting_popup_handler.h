#pragma once

#include "core/navigation/handlers.h"

class UIToggleButton;

// The player's switches, the links to help and store, and the ways out of a running level.
class SettingPopupHandler : public PopupHandler {
 public:
  static constexpr const char* kName = "SettingPopup";
  // The popup closes with one of these, as a std::string, or with nothing.
  static constexpr const char* kGoHome = "main";
  static constexpr const char* kGoToMap = "package";

  // The popup's parameter: whether a level is running behind it.
  enum class STATE { PLAY, OTHER };

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override;

  void OnClickSFX();
  void OnClickBGM();
  void OnClickPUSH();
  void OnClickHome() { CloseWith(kGoHome); }
  void OnClickChangeLevel() { CloseWith(kGoToMap); }
  void OnClickClose() { CloseWith({}); }
  void OnClickHowToPlay();
  void OnClickRate();
  void OnClickContact();
  void OnClickGDPR();
  void OnClickGooglePlay();

  Ref<Label> textCoin;
  // One panel for each STATE.
  std::array<Ref<Object>, 2> settings;
  std::vector<Ref<UIToggleButton>> sfx, bgm;
  Ref<UIToggleButton> push;
  Ref<Object> home;
  std::vector<Ref<Object>> googleplay, consentStatusButton;

 private:
  void Init();
  void ShowSwitches();
  void CloseWith(Value result);
};
