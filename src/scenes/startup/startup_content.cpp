/*
 * Registers the boot, loading and play scenes and the spotlight's templates. The play scene is the
 * involved one: each load gets a new camera, a director and a full set of screens, while a group
 * of lasting objects is built only if it is not there yet.
 */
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

// Marks its object in Awake to outlive a change of scene, for objects whose own components do not
// see to that.
class KeptAcrossScenes final : public Component {
  void Awake() override { GetObject().KeepAcrossScenes(); }
};

// These come with the first load of the scene and stay: in a second load beside the first, they would take
// themselves for duplicates.
void BuildSingletons(Object& roots) {
  Object& background = roots.AddChild("Background");
  kit::BuildBackground(background);
  background.Add<KeptAcrossScenes>();
  Object& levelSets = roots.AddChild("LevelSetRoot");
  levelSets.Add<LevelSetRoot>();
  levelSets.Add<KeptAcrossScenes>();
  // These two keep themselves.
  roots.AddChild("GUISceneFader").Add<GUISceneFader>();
  engine::Templates::Instantiate(CrossPromotionManager::kTemplate, &roots);
}

void BuildPlayEngineScene(Object& roots) {
  roots.AddChild("Main Camera").Add<Camera>();
  // The level set root stands for the whole group: if it exists, none of the singletons is built
  // again. An object added to BuildSingletons must therefore last as long as it does.
  if (!LevelSetRoot::Existing()) BuildSingletons(roots);
  Director& director = roots.AddChild("Director").Add<Director>();
  director.gameAnalytics = roots.AddChild("GameAnalytics");
  // Builds what has been registered with Screens so far, so the content must be registered before
  // this scene loads.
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
