#pragma once

#include "engine/canvas/controls.h"
#include "engine/prelude.h"
#include "platform/consent/consent_setting.h"

// What the four consent dialogs share: the links to the maker's pages, and the event that ends the dialog.
class ConsentDialog : public Component {
 public:
  using Toggle = engine::canvas::Toggle;

  const ClassTable& Class() const override;

  // Once, before the first Show.
  virtual void Initialize(const TNConsentSetting& setting);
  virtual void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  virtual Event<>& OnFinished() = 0;

  // Set by the builder: what tells the player where a page lies that the desktop could not show.
  Ref<Object> pageNotice;
  Ref<Label> pageAddress;

 protected:
  // Takes the label's text as a pattern.
  static void FillIn(Label& label, const std::vector<std::string>& values);

  void OnClickTermsOfSercvicesLink();
  void OnClickPrivacyPolicyLink();
  void OnClickAdvertisingNetworksAndTheirPartnersLink();

 private:
  void ShowWhereThePageIs(const std::string& where);
  void OnClickPageNoticeOK() { pageNotice->SetActive(false); }

  std::string termsOfServiceURL, privacyPolicyURL, advertisingPartnersURL;
};

// A dialog that stands before the game until the player has agreed to the terms.
class ConsentGate : public ConsentDialog {
 public:
  const ClassTable& Class() const override;

  void Initialize(const TNConsentSetting& setting) override;
  Event<>& OnFinished() final { return OnDidClickStartPlaying; }

  Event<> OnDidClickStartPlaying;
  Ref<Toggle> termsOfServiceToggle;
  Ref<Sprite> startButtonImage;
  // The start button's inactive and active look.
  std::array<std::string, 2> buttonSprites;

 protected:
  virtual bool AreAllTogglesOn() const { return termsOfServiceToggle->IsOn(); }
  virtual bool MayStart() const { return AreAllTogglesOn(); }
  virtual void StoreAnswers() = 0;

  void CheckToggleStatus();

 private:
  void OnClickStartPlayingButton();
};

// For Europe: the terms are required, targeted advertising is optional.
class ConsentEU final : public ConsentGate {
 public:
  const ClassTable& Class() const override;
  void Initialize(const TNConsentSetting& setting) override;

  Ref<Toggle> targetingAdsToggle;
  Ref<Label> termsOfServiceCompanyLabel, personalCompanyLabel;

 private:
  bool AreAllTogglesOn() const override { return termsOfServiceToggle->IsOn() && targetingAdsToggle->IsOn(); }
  bool MayStart() const override { return termsOfServiceToggle->IsOn(); }
  void StoreAnswers() override;
};

// For Korea: the terms and the handling of personal data are agreed to one by one.
class ConsentKR final : public ConsentGate {
 public:
  const ClassTable& Class() const override;
  void Initialize(const TNConsentSetting& setting) override;

  Ref<Toggle> protectionPolicyToggle;
  Ref<Label> termsOfServicesLabel;

 private:
  bool AreAllTogglesOn() const override {
    return termsOfServiceToggle->IsOn() && protectionPolicyToggle->IsOn();
  }
  void StoreAnswers() override;
};

// For everywhere else: the terms alone.
class ConsentWorld final : public ConsentGate {
 public:
  const ClassTable& Class() const override;
  void Initialize(const TNConsentSetting& setting) override;

  Ref<Label> termsOfServiceLabel;

 private:
  void StoreAnswers() override;
};

// Changes the answer on targeted advertising later. Each change counts at once.
class ConsentTargetingAds final : public ConsentDialog {
 public:
  const ClassTable& Class() const override;

  void Initialize(const TNConsentSetting& setting) override;
  void Show() override;
  Event<>& OnFinished() override { return OnDidClickSave; }

  Event<> OnDidClickSave;
  Ref<Toggle> targetingAdsToggle;
  Ref<Label> termsOfServiceLabel;

 private:
  void OnClickTargetingAdsToggle(Toggle& toggle);
  void OnClickSaveButton() { OnDidClickSave.Raise(); }
};
