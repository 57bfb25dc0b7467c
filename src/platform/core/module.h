#pragma once

#include "engine/prelude.h"

namespace Tarnwick {

// The one object that carries the platform's service components, made from a template at start-up.
class Module {
 public:
  static constexpr const char* ModuleCntx = "ModuleContext";

  static void Init();
  // Null, after a failed assertion, until Init has made it.
  static Object* Holder();
};

}  // namespace Tarnwick
