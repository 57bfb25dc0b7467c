/*
 * Describes the component that holds one alpha, building its class table once on first use.
 */
#include "engine/render/opacity.h"

#include "engine/objects/describe.h"

namespace engine {

const ClassTable& Opacity::Class() const {
  static const ClassTable table =
      Describe<Opacity>("Opacity", Component::Class()).Property("alpha", &Opacity::alpha);
  return table;
}

}  // namespace engine
