#include "automation/server/server.h"
#include "engine/objects/templates.h"
#include "platform/core/profile.h"
#include "scenes/content.h"

void RegisterAutomationContent() {
  engine::Templates::Register(Tarnwick::Profile::kAutomationServer,
                              [](Object& root) { root.Add<TNA::Server>(); });
}
