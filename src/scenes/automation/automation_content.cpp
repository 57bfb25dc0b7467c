#include "automation/server/server.h"
#include "engine/objects/templates.h"
#include "engine/runtime/application.h"
#include "platform/core/profile.h"
#include "scenes/content.h"
#include "services/settings.h"

using engine::Templates;
using Tarnwick::Profile;

namespace {

bool IsAskedForInSettings() {
  const Settings& settings = Settings::Current();
  const int32_t level = settings.userLevel.value_or(0);
  return settings.controlCentreUrl.empty() && level > 0 && (level & Profile::AD_TEST);
}

}  // namespace

void RegisterAutomationContent() {
  Templates::Register(Profile::kAutomationServer, [](Object& root) { root.Add<TNA::Server>(); });
  // A user level is applied only after the consent dialog, which in a headless run only a driver can answer.
  if (IsAskedForInSettings()) {
    engine::Application::Post([] { Templates::Instantiate(Profile::kAutomationServer)->KeepAcrossScenes(); });
  }
}
