#pragma once

#include "engine/prelude.h"

// Stamps its object into place, from large and tilted, each time it is shown.
class StarStamp : public Component {
 public:
  const ClassTable& Class() const override;

 private:
  void OnEnable() override;
};
