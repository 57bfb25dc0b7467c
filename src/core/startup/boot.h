#pragma once

#include "engine/prelude.h"

// The engine scenes that follow the boot scene, in their order.
inline constexpr const char* kLoadingEngineScene = "Loading";
inline constexpr const char* kPlayEngineScene = "Play";

// Leaves the boot scene at its first frame.
class EmptyScene final : public Component {
 public:
  const ClassTable& Class() const override;

 private:
  void Start() override;
};

// Leaves the boot scene after a second, for one that has something to show.
class SplashHandler final : public Component {
 public:
  const ClassTable& Class() const override;
  void ChangeScene();

 private:
  void Awake() override;
};
