#pragma once

#include "engine/prelude.h"

// The help desk, reached through `Tarnwick::Context::HelpShiftManager()`.
class HelpShiftManager final : public Component {
 public:
  const ClassTable& Class() const override;

  void ShowHelp();
  void RegisterToken(std::string token);

 private:
  void Awake() override;
};
