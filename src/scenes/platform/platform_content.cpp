/*
 * Ties each template name to the function that builds it. Registering passes the function itself,
 * so this code builds no object; a builder needs a root to work on.
 */
#include "engine/objects/templates.h"
#include "platform/core/module.h"
#include "scenes/content.h"
#include "scenes/platform/platform_templates.h"
#include "services/plugin/alert_face.h"

void RegisterPlatformContent() {
  using engine::Templates;
  Templates::Register(Tarnwick::Module::ModuleCntx, BuildModuleContext);
  Templates::Register(AlertFace::kTemplate, BuildNativeAlert);
  Templates::Register("ConsentEU_Landscape", BuildConsentEU);
  Templates::Register("ConsentKR_Landscape", BuildConsentKR);
  Templates::Register("ConsentWorld", BuildConsentWorld);
  Templates::Register("ConsentTargetingAds", BuildConsentTargetingAds);
}
