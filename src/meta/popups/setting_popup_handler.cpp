/*
 * Shows the settings popup and carries out its buttons. The switches are only a view: a handler
 * flips the stored setting, acts on the new value and calls ShowSwitches, which reads all three
 * settings back. Entering takes the same path through Init and then shows the one panel that the
 * parameter names.
 */
#include "meta/popups/setting_popup_handler.h"

#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "meta/notifications/local_push_notification.h"
#include "meta/popups/setting_switch.h"
#include "monetisation/store/dizud_izuv.h"
#include "platform/consent/tn_consent.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/services/help_shift_manager.h"
#include "play/coins/coin_counter.h"

const ClassTable& SettingPopupHandler::Class() const {
  using Self = SettingPopupHandler;
  static const ClassTable table = Describe<Self>("SettingPopupHandler", PopupHandler::Class())
                                      .Message("OnClickSFX", &Self::OnClickSFX)
                                      .Message("OnClickBGM", &Self::OnClickBGM)
                                      .Message("OnClickPUSH", &Self::OnClickPUSH)
                                      .Message("OnClickHome", &Self::OnClickHome)
                                      .Message("OnClickChangeLevel", &Self::OnClickChangeLevel)
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Message("OnClickHowToPlay", &Self::OnClickHowToPlay)
                                      .Message("OnClickRate", &Self::OnClickRate)
                                      .Message("OnClickContact", &Self::OnClickContact)
                                      .Message("OnClickGDPR", &Self::OnClickGDPR)
                                      .Message("OnClickGooglePlay", &Self::OnClickGooglePlay);
  return table;
}

void SettingPopupHandler::OnEnterPopup(const Value& param) {
  PlainPopupHandler::OnEnterPopup(param);
  ShowCoinCount(*textCoin, false);
  Init();
  // The STATE value serves as an index into settings, so the panels must stand in the order of the
  // enum. Without a parameter the panel for OTHER is shown.
  const auto shown = static_cast<size_t>(param.Or(STATE::OTHER));
  for (size_t i = 0; i < settings.size(); ++i) settings[i]->SetActive(i == shown);
}

// The consent button appears only where the platform reports the EU.
void SettingPopupHandler::Init() {
  consentStatusButton->SetActive(Tarnwick::Platform::IsEU());
  ShowSwitches();
}

void SettingPopupHandler::ShowSwitches() {
  sfx->SetOn(TNSoundHelper::EnableSFX());
  bgm->SetOn(TNSoundHelper::EnableBGM());
  push->SetOn(LocalPushNotification::IsAllowed());
}

void SettingPopupHandler::OnClickSFX() {
  Click();
  TNSoundHelper::SetEnableSFX(!TNSoundHelper::EnableSFX());
  ShowSwitches();
}

void SettingPopupHandler::OnClickBGM() {
  Click();
  TNSoundHelper::SetEnableBGM(!TNSoundHelper::EnableBGM());
  // Read again after the flip, so this runs only when music was just turned on. What is playing
  // stops first, then the tune starts at once, without a fade.
  if (TNSoundHelper::EnableBGM()) {
    TNSoundHelper::StopAll();
    TNSoundHelper::PlayBGM("bgm_play", /*channel=*/0, /*loop=*/true, /*useFade=*/false);
  }
  ShowSwitches();
}

void SettingPopupHandler::OnClickPUSH() {
  Click();
  LocalPushNotification::SetAllowed(!LocalPushNotification::IsAllowed());
  if (LocalPushNotification::IsAllowed()) {
    // This must come before RegisterInActiveUserPush, which moves the start of the series to
    // today; the other way round, a player on day 3 would begin again at day 0.
    LocalPushNotification::RegisterDailyPush(/*exceptToday=*/false);
    LocalPushNotification::RegisterInActiveUserPush();
  } else {
    LocalPushNotification::RemoveAllPush();
  }
  // SetAllowed does not flush, and neither does the branch that removes the reminders, so the
  // switch is written out here for both.
  Prefs::Flush();
  ShowSwitches();
}

void SettingPopupHandler::OnClickHowToPlay() {
  Click();
  Scene::ShowPopup("HowToPlayPopup");
}

void SettingPopupHandler::OnClickRate() {
  Click();
  Tarnwick::Store::DizudIzuv::OpenStore("", /*reviewPage=*/true);
}

void SettingPopupHandler::OnClickContact() {
  Click();
  // The help desk may be absent, and then the press does nothing beyond Click.
  if (const auto& helpDesk = Tarnwick::Context::HelpShiftManager()) helpDesk->ShowHelp();
}

void SettingPopupHandler::OnClickGDPR() {
  Click();
  TNConsent::ShowOptOutAdsSetting();
}

void SettingPopupHandler::OnClickGooglePlay() {
  Click();
  Scene::ShowPopup("GooglePlayPopup");
}
