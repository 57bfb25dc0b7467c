/*
 * Makes the platform's holder object once from its template, keeps it across scenes and gives it
 * out on request.
 */
#include "platform/core/module.h"

#include "engine/objects/templates.h"
#include "platform/diagnostics/debugger.h"

namespace Tarnwick {
namespace {

PerRun<Ref<Object>> _holder;

}  // namespace

void Module::Init() {
  if (*_holder) return Log::Warning("The platform module was created more than once");
  Object* holder = engine::Templates::Instantiate(ModuleCntx);
  // The holder stays empty after a failure, so a later Init can try again.
  if (!holder) return;
  holder->SetName("__TarnwickPlatform__");
  holder->KeepAcrossScenes();
  *_holder = holder;
}

Object* Module::Holder() {
  Debugger::Assert(static_cast<bool>(*_holder), "The platform module does not exist");
  return _holder->Get();
}

}  // namespace Tarnwick
