/*
 * Fades one veil by tweening the alpha stored in fadeColor, through SetAlpha at each step. Since a
 * new fade first kills the running tween and starts from the stored alpha, it takes over without a
 * jump.
 */
#include "core/transitions/gui_scene_fader.h"

#include "engine/render/camera.h"
#include "engine/render/veil.h"

const ClassTable& GUISceneFader::Class() const {
  static const ClassTable table = Describe<GUISceneFader>("GUISceneFader", Component::Class())
                                      .Property("fadeColor", &GUISceneFader::fadeColor);
  return table;
}

void GUISceneFader::Init() {
  // The veil has to outlive the scene that it covered, so that the next one can be uncovered.
  GetObject().KeepAcrossScenes();
  GetObject().AddChild("cam").Add<Camera>().depth = kCameraDepth;
  veil = GetObject().AddChild("veil").Add<engine::Veil>(fadeColor);
}

void GUISceneFader::FadeOut(float seconds, float targetAlpha) {
  GUISceneFader& fader = Instance();
  Tweens::Kill(fader);
  tween::Between(fader, fader.fadeColor.a, targetAlpha, seconds, [&fader](float alpha) {
    fader.SetAlpha(alpha);
  }).SetTarget(fader);
}

void GUISceneFader::SetAlpha(float alpha) {
  fadeColor.a = alpha;
  veil->SetColor(fadeColor);
  veil->SetEnabled(alpha > 0);
}
