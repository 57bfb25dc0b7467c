/*
 * Serves static calls through one shared overlay, made from a template on first use. Awake keeps
 * it across scenes, so later calls find the same object; Show activates it, sets its text and
 * moves its collider, and Hide deactivates it.
 */
#include "ui/widgets/indicator_with_message.h"

#include "engine/objects/templates.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "platform/diagnostics/debugger.h"

namespace {

PerRun<Ref<IndicatorWithMessage>> instance;

}  // namespace

const ClassTable& IndicatorWithMessage::Class() const {
  static const ClassTable table = Describe<IndicatorWithMessage>("IndicatorWithMessage", Component::Class())
                                      .Property("Text", &IndicatorWithMessage::Text);
  return table;
}

void IndicatorWithMessage::Initialize() {
  if (*instance) return;
  const Object* root = engine::Templates::Instantiate("IndicatorWithMessage");
  // Without the component in the template the reference stays null: Show and Hide then do nothing,
  // and the next call tries again.
  if (root) *instance = root->Get<IndicatorWithMessage>();
}

void IndicatorWithMessage::Show(std::string_view message) {
  Initialize();
  IndicatorWithMessage* overlay = instance->Get();
  if (!overlay) return;
  // Names the overlay object; the message stands on it.
  Log::Info("IndicatorWithMessage.Show: {0}", overlay->GetObject().Name());
  overlay->GetObject().SetActive(true);
  overlay->SetText(message);
  const Camera* camera = Camera::Main();
  // The overlay outlives scenes, so the collider is brought to the present main camera at each
  // Show.
  if (camera && overlay->boxCollider) overlay->boxCollider->SetPosition(camera->GetTransform().Position());
}

void IndicatorWithMessage::Hide() {
  Initialize();
  if (*instance) (*instance)->GetObject().SetActive(false);
}

void IndicatorWithMessage::Awake() { GetObject().KeepAcrossScenes(); }

std::string IndicatorWithMessage::Text() const { return message ? message->Text() : std::string(); }

void IndicatorWithMessage::SetText(std::string_view value) {
  if (Debugger::Assert(message != nullptr, "IndicatorWithMessage.Text : Message is null.")) {
    message->SetText(std::string(value));
  }
}
