/*
 * Builds the two templates of the spotlight transition: a camera with a masked plane and its spot,
 * and a separate spot with a shape of its own. MakeSpot gives both the same resting state.
 */
#include "core/transitions/gui_scene_fader.h"
#include "core/transitions/gui_scene_spotlight.h"
#include "core/transitions/spot_mask.h"
#include "engine/render/camera.h"
#include "scenes/startup/startup_scenes.h"

namespace {

// A spot rests closed, and is only a shape for the mask.
engine::MeshRenderer& MakeSpot(Object& object) {
  object.GetTransform().SetLocalScale(0);
  auto& spot = object.Add<engine::MeshRenderer>();
  spot.SetEnabled(false);
  return spot;
}

}  // namespace

void BuildSpotlight(Object& root) {
  root.AddChild("cam").Add<Camera>().depth = GUISceneFader::kCameraDepth;
  root.AddChild("plane").Add<SpotMask>().spot = MakeSpot(root.AddChild("spot"));
}

// A starfish.
void BuildCustomSpot(Object& root) {
  constexpr int kArms = 5;
  constexpr int kCorners = 100;
  std::vector<float> radii;
  radii.reserve(kCorners);
  for (int i = 0; i < kCorners; ++i)
    radii.push_back(0.75f + 0.25f * std::cos(glm::radians(360.0f * kArms * i / kCorners)));
  MakeSpot(root).mesh = GUISceneSpotlight::Fan("Starfish Mesh", radii);
}
