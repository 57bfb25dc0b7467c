/*
 * Puts a consent question to the player and holds the navigator until it is answered. Begin picks
 * the dialog by stored answer and locale, ShowOptOutAdsSetting goes straight to the one for
 * targeted ads, and both end in Finish. The per-run State holds a single callback, which
 * LockUntilFinished stores and Finish calls.
 */
#include "platform/consent/tn_consent.h"

#include "core/navigation/scene.h"
#include "engine/objects/templates.h"
#include "engine/objects/world.h"
#include "platform/consent/consent_dialog.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"

using Tarnwick::Platform;

namespace {

struct State {
  Action _callback;
  Ref<TNConsent> _instance;
  std::optional<TNConsentSetting> _settingInstance;
};
PerRun<State> state;

// Loaded on first use and then kept, so the completeness check runs at the load only.
const TNConsentSetting& Setting() {
  if (!state->_settingInstance) {
    state->_settingInstance = TNConsentSetting::Load();
    Debugger::Assert(state->_settingInstance->IsComplete(), "TNConsent : Fill everything!");
  }
  return *state->_settingInstance;
}

// Null when the template cannot be made or carries no ConsentDialog. The addresses are filled in
// here, before Show can display them.
Ref<ConsentDialog> MakeDialog(std::string_view resource, Object& parent) {
  const Object* root = engine::Templates::Instantiate(resource, &parent);
  ConsentDialog* dialog = root ? root->Get<ConsentDialog>() : nullptr;
  if (dialog) dialog->Initialize(Setting());
  return dialog;
}

void LockUntilFinished(Action callback) {
  Scene::Lock();
  state->_callback = std::move(callback);
}

}  // namespace

const ClassTable& TNConsent::Class() const {
  static const ClassTable table = Describe<TNConsent>("TNConsent", Component::Class());
  return table;
}

TNConsent& TNConsent::Instance() {
  // One that is already in the world is preferred, and a new object is made only if there is none.
  if (!state->_instance) state->_instance = engine::World::FindFirst<TNConsent>();
  if (!state->_instance) state->_instance = Object::Create("TNConsent").Add<TNConsent>();
  Setting();
  return *state->_instance;
}

// The game runs in landscape only, so those are the dialogs that exist.
void TNConsent::Begin(Action callback) {
  // The lock comes before any branch, because Finish unlocks even when no dialog was shown.
  LockUntilFinished(std::move(callback));
  TNConsent& self = Instance();
  if (Platform::IsTOSAgreed()) {
    Finish();
  } else if (text::Contains(Tarnwick::NativeInterface::GetCurrentLocaleID(), "KR")) {
    self.Show(self.consentKR, "ConsentKR_Landscape");
  } else if (Platform::IsEU()) {
    self.Show(self.consentEU, "ConsentEU_Landscape");
  } else {
    self.Show(self.consentWorld, "ConsentWorld");
  }
}

void TNConsent::ShowOptOutAdsSetting(Action callback) {
  LockUntilFinished(std::move(callback));
  TNConsent& self = Instance();
  self.Show(self.consentTargetingAds, "ConsentTargetingAds");
}

void TNConsent::Show(Ref<ConsentDialog>& dialog, std::string_view resource) {
  if (!dialog) dialog = MakeDialog(resource, GetObject());
  // With nobody to ask, the game goes on without consent, and asks again at the next start.
  if (!dialog) return Finish();

  // The dialog is kept between shows, so an old handler is taken off first; two of them would run
  // Finish twice for one answer.
  dialog->OnFinished().Remove(*this);
  dialog->OnFinished().Add(*this, [this, dialog] {
    dialog->OnFinished().Remove(*this);
    dialog->Hide();
    Finish();
  });
  dialog->Show();
}

void TNConsent::Finish() {
  // Unlocked first, so that the callback can already navigate.
  Scene::Unlock();
  CallOnce(state->_callback);
}
