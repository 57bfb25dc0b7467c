#pragma once

#include "core/util/singleton_component.h"

// The black veil that scenes fade through. It is made at the first fade, and draws nothing while it is clear.
class GUISceneFader final : public SingletonComponent<GUISceneFader> {
 public:
  // Of the cameras of the transitions: above every screen, below the dialogs of the platform.
  static constexpr float kCameraDepth = 500;

  const ClassTable& Class() const override;

  // Both start from wherever the veil is.
  static void FadeOut(float seconds, float targetAlpha);
  static void FadeIn(float seconds) { FadeOut(seconds, 0); }

  Color FadeColor() const { return fadeColor; }

 private:
  void Init() override;
  void SetAlpha(float alpha);

  Color fadeColor = kBlack.WithAlpha(0.3f);
  Ref<Renderer> veil;
};
