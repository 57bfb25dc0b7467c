#pragma once

#include "engine/prelude.h"

// Sizes the camera on its object by a resolution in pixels of the art, which a screen was designed for.
class SpriteCamera final : public Component {
 public:
  enum class AutoScaleMode { None, FitWidth, FitHeight };

  const ClassTable& Class() const override;

  // The camera whose resolution holds for this one.
  SpriteCamera& SettingsRoot() { return inheritConfig ? *inheritConfig : *this; }
  // The native pixels that are in view; nothing while the camera fits neither side.
  std::optional<Vec2> VisibleResolution();
  Rect ScreenExtents() const;
  void UpdateCameraMatrix();

  Vec2 nativeResolution{960, 640};
  AutoScaleMode autoScaleMode = AutoScaleMode::None;
  Ref<SpriteCamera> inheritConfig;

 private:
  void Awake() override;
};
