#pragma once

#include "engine/routines/routines.h"
#include "services/backend/mobile_backend.h"

// Depends on nothing, so its check is over before the game asks, unless it is told to be slow.
class LocalBackend final : public MobileBackend {
 public:
  std::optional<bool> Availability() const override {
    return checkSeconds > 0 ? std::nullopt : std::optional(isAvailable);
  }
  void CheckDependencies(std::function<void(bool)> done) override {
    engine::Routines::Start(engine::AfterSeconds(checkSeconds, std::bind(done, isAvailable)));
  }
  void Start() override { isRunning = true; }
  void Release() override { isRunning = false; }

  bool IsRunning() const { return isRunning; }

  bool isAvailable = true;
  float checkSeconds = 0;

 private:
  bool isRunning = false;
};
