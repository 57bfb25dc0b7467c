#pragma once

#include "engine/objects/component.h"

namespace engine {

// Fades everything on and below its object together, on top of each renderer's own alpha.
class Opacity final : public Component {
 public:
  const ClassTable& Class() const override;

  float alpha = 1;
};

}  // namespace engine
