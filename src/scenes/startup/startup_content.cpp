#include "core/data/level_set_root.h"
#include "core/startup/boot.h"
#include "core/startup/director.h"
#include "core/transitions/gui_scene_fader.h"
#include "core/transitions/gui_scene_spotlight.h"
#include "engine/objects/engine_scenes.h"
#include "engine/render/camera.h"
#include "monetisation/crosspromotion/cross_promotion_manager.h"
#include "scenes/content.h"
#include "scenes/kit/kit.h"
#include "scenes/screens.h"
#include "scenes/startup/startup_scenes.h"

namespace {

void BuildBootScene(Object& roots) { roots.AddChild("EmptyScene").Add<EmptyScene>(); }

void BuildPlayEngineScene(Object& roots) {
  roots.AddChild("Main Camera").Add<Camera>();
  kit::BuildBackground(roots.AddChild("Background"));
  // The first load of this scene brings the fader, which then stays.
  if (!GUISceneFader::Existing()) roots.AddChild("GUISceneFader").Add<GUISceneFader>();
  if (!LevelSetRoot::Existing()) roots.AddChild("LevelSetRoot").Add<LevelSetRoot>();
  if (!CrossPromotionManager::Instance()) engine::Templates::Instantiate(CrossPromotionManager::kTemplate);
  Director& director = roots.AddChild("Director").Add<Director>();
  director.gameAnalytics = roots.AddChild("GameAnalytics");
  Screens::BuildAll(roots);
}

}  // namespace

void RegisterStartupContent() {
  engine::EngineScenes::Register(kBootScene, BuildBootScene);
  engine::EngineScenes::Register(kLoadingEngineScene, BuildLoadingScene);
  engine::EngineScenes::Register(kPlayEngineScene, BuildPlayEngineScene);
  engine::Templates::Register(GUISceneSpotlight::kTemplate, BuildSpotlight);
  engine::Templates::Register(GUISceneSpotlight::kCustomSpotTemplate, BuildCustomSpot);
}
