/*
 * Runs the consent dialogs. Initialize stores the links and fills the company's details into the
 * labels; buttons and toggles then reach the handlers by message name through the Class tables. In
 * the gate dialogs, toggles only change the start button's look until a press passes MayStart,
 * which stores the answers and raises the finishing event. The targeted advertising dialog stores
 * its answer with each change instead, and its save button merely ends it.
 */
#include "platform/consent/consent_dialog.h"

#include "core/util/common_func.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "platform/core/platform.h"
#include "services/device/device.h"
#include "services/services.h"

using Tarnwick::Platform;

// Built once, on the first call. Handlers are bound by text, so a sender has to spell the names
// exactly as they stand here.
const ClassTable& ConsentDialog::Class() const {
  static const ClassTable table =
      Describe<ConsentDialog>("ConsentDialog", Component::Class())
          .Message("OnClickTermsOfSercvicesLink", &ConsentDialog::OnClickTermsOfSercvicesLink)
          .Message("OnClickPrivacyPolicyLink", &ConsentDialog::OnClickPrivacyPolicyLink)
          .Message("OnClickAdvertisingNetworksAndTheirPartnersLink",
                   &ConsentDialog::OnClickAdvertisingNetworksAndTheirPartnersLink)
          .Message("OnClickPageNoticeOK", &ConsentDialog::OnClickPageNoticeOK);
  return table;
}

void ConsentDialog::Initialize(const TNConsentSetting& setting) {
  termsOfServiceURL = setting.termsOfServiceURL;
  privacyPolicyURL = setting.privacyPolicyURL;
  advertisingPartnersURL = setting.advertisingPartnersURL;
  // The device service is shared, so each initialised dialog hears of a refused page. Only the one
  // on screen may answer, or hidden dialogs would open their notices too.
  Services::Get<Device>().OnUrlRefused.Add(*this, [this](const std::string& where) {
    if (GetObject().IsActiveInHierarchy()) ShowWhereThePageIs(where);
  });
}

void ConsentDialog::ShowWhereThePageIs(const std::string& where) {
  pageAddress->SetText(CommonFunc::AddressLines(where));
  pageNotice->SetActive(true);
}

// The filled text replaces the pattern in the label, so a label can be filled from its pattern
// only once.
void ConsentDialog::FillIn(Label& label, const std::vector<std::string>& values) {
  label.SetText(text::FillPlaces(label.Text(), values));
}

void ConsentDialog::OnClickTermsOfSercvicesLink() { Services::Get<Device>().OpenUrl(termsOfServiceURL); }
void ConsentDialog::OnClickPrivacyPolicyLink() { Services::Get<Device>().OpenUrl(privacyPolicyURL); }
void ConsentDialog::OnClickAdvertisingNetworksAndTheirPartnersLink() {
  Services::Get<Device>().OpenUrl(advertisingPartnersURL);
}

const ClassTable& ConsentGate::Class() const {
  static const ClassTable table =
      Describe<ConsentGate>("ConsentGate", ConsentDialog::Class())
          .Message("OnValueChangeTermsOfServiceToggle", &ConsentGate::CheckToggleStatus)
          .Message("OnClickStartPlayingButton", &ConsentGate::OnClickStartPlayingButton);
  return table;
}

void ConsentGate::Initialize(const TNConsentSetting& setting) {
  ConsentDialog::Initialize(setting);
  // Clears hidden toggles as well, so that no box comes already ticked and agreement has to be the
  // player's own act.
  for (Toggle* toggle : GetObject().GetAllInChildren<Toggle>(Inactive::INCLUDE)) toggle->SetIsOn(false);
  // Gives the button its first look, whether or not clearing the toggles sent any message.
  CheckToggleStatus();
}

// The look follows AreAllTogglesOn, but a press is judged by MayStart. In ConsentEU the two
// differ: with the terms on and advertising off, the button shows sprite 0 and still starts the
// game.
void ConsentGate::CheckToggleStatus() {
  startButtonImage->SetSprite(buttonSprites[AreAllTogglesOn() ? 1 : 0]);
}

void ConsentGate::OnClickStartPlayingButton() {
  if (!MayStart()) return;
  // Stored before the event, so that listeners can already read the answers.
  StoreAnswers();
  OnDidClickStartPlaying.Raise();
}

// CheckToggleStatus is inherited and protected, and C++ lets a derived class take its address only
// under the derived class's own name.
const ClassTable& ConsentEU::Class() const {
  static const ClassTable table =
      Describe<ConsentEU>("ConsentEU", ConsentGate::Class())
          .Message("OnValueChangeTargetingAdsToggle", &ConsentEU::CheckToggleStatus);
  return table;
}

// The base runs first and leaves the toggles cleared; only the labels of this dialog are left to
// fill.
void ConsentEU::Initialize(const TNConsentSetting& setting) {
  ConsentGate::Initialize(setting);
  FillIn(*termsOfServiceCompanyLabel, {setting.companyDisplayName});
  FillIn(*personalCompanyLabel, {setting.companyDisplayName});
}

// MayStart has already required the terms, so true can be written outright. Advertising is stored
// as its toggle stands, and off is a valid answer.
void ConsentEU::StoreAnswers() {
  Platform::SetTOSAgreed(true);
  Platform::SetTargetingAdsAgreed(targetingAdsToggle->IsOn());
}

const ClassTable& ConsentKR::Class() const {
  static const ClassTable table =
      Describe<ConsentKR>("ConsentKR", ConsentGate::Class())
          .Message("OnClickTermsOfServiceToggle", &ConsentKR::CheckToggleStatus)
          .Message("OnClickProtectionPolicyToggle", &ConsentKR::CheckToggleStatus);
  return table;
}

void ConsentKR::Initialize(const TNConsentSetting& setting) {
  ConsentGate::Initialize(setting);
  // The values go in by position, so their order must agree with the places in the label's text.
  // The contact address is passed twice for that reason.
  FillIn(*termsOfServicesLabel, {setting.companyDisplayName, setting.privacyPolicyURL,
                                 setting.emailAddressForCRM, setting.emailAddressForCRM});
}

// The earlier form of the answer, which IsTOSAgreed carries over when it is next read.
void ConsentKR::StoreAnswers() {
  // One flag covers both toggles, because this class keeps the default MayStart, which lets the
  // player start only with both on.
  Prefs::SetInt(ToText(Platform::CONSENT_DEPRECATED::TN_TermsAgree), 1);
  Prefs::Flush();
}

const ClassTable& ConsentWorld::Class() const {
  static const ClassTable table = Describe<ConsentWorld>("ConsentWorld", ConsentGate::Class());
  return table;
}

void ConsentWorld::Initialize(const TNConsentSetting& setting) {
  ConsentGate::Initialize(setting);
  FillIn(*termsOfServiceLabel, {setting.companyDisplayName});
}

// The terms are the only question here, and a press gets this far only with their toggle on.
void ConsentWorld::StoreAnswers() { Platform::SetTOSAgreed(true); }

// "OnClickHereLink" has no handler of its own and opens the privacy policy through the base class.
const ClassTable& ConsentTargetingAds::Class() const {
  static const ClassTable table =
      Describe<ConsentTargetingAds>("ConsentTargetingAds", ConsentDialog::Class())
          .Message("OnClickHereLink", &ConsentTargetingAds::OnClickPrivacyPolicyLink)
          .Message("OnClickTargetingAdsToggle", &ConsentTargetingAds::OnClickTargetingAdsToggle)
          .Message("OnClickSaveButton", &ConsentTargetingAds::OnClickSaveButton);
  return table;
}

void ConsentTargetingAds::Initialize(const TNConsentSetting& setting) {
  ConsentDialog::Initialize(setting);
  FillIn(*termsOfServiceLabel, {setting.companyDisplayName});
}

void ConsentTargetingAds::Show() {
  // Read afresh at each showing, and before the dialog appears, so the player sees the answer now
  // in force.
  targetingAdsToggle->SetIsOn(Platform::IsTargetingAdsAgreed());
  ConsentDialog::Show();
}

// Show also changes the toggle, to the stored answer, and that is no new answer.
void ConsentTargetingAds::OnClickTargetingAdsToggle(Toggle& toggle) {
  // With a stored answer of true, Show sets the toggle to true, the two agree and nothing is
  // written. When the player then clears it, false differs from true and is stored at once.
  if (toggle.IsOn() != Platform::IsTargetingAdsAgreed()) Platform::SetTargetingAdsAgreed(toggle.IsOn());
}
