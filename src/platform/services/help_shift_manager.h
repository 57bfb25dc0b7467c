#pragma once

#include "engine/prelude.h"

// The help desk, reached through `Tarnwick::Context::HelpShiftManager()`.
class HelpShiftManager final : public Component {
 public:
  const ClassTable& Class() const override;

  void Initialize();
  void ShowHelp();
  void ShowContact();
  void RegisterToken(std::string token);

  // The credentials of a hosted desk.
  std::string apiKey, domainName, appID;

 private:
  void Awake() override { Initialize(); }
};
