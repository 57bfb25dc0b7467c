/*
 * Builds and removes named groups of root objects. Load and LoadAsync only queue a request;
 * AdvanceLoads raises its progress step by step and hands a ready one to Activate, which builds
 * the roots, gives them the scene's id and wakes them. That id ties roots to their scene: Unload
 * and a SINGLE load destroy the roots that carry it.
 */
#include "engine/objects/engine_scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/objects/world.h"

namespace engine {
namespace {

constexpr float kReadyProgress = 0.9f;
// From 0 a load goes to 0.45, then to 0.9, and is activated in the third call of AdvanceLoads.
constexpr float kProgressPerFrame = 0.45f;

struct KnownScene {
  std::string name;
  EngineScenes::Builder build;
};

struct LoadedScene {
  std::string name;
  // Loaded scenes count from 1. Roots with 0 belong to none of them and so survive when scenes go.
  int id = 0;
};

struct PendingLoad {
  std::string name;
  LoadMode mode;
  std::shared_ptr<SceneLoad> status;
};

struct State {
  std::vector<KnownScene> known;
  std::vector<LoadedScene> loaded;
  std::vector<PendingLoad> pending;
  LoadedScene active;
  int lastId = 0;
};
PerRun<State> state;

}  // namespace

void EngineScenes::Register(std::string name, Builder builder) {
  state->known.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> EngineScenes::Names() {
  std::vector<std::string> names;
  for (const KnownScene& scene : state->known) names.push_back(scene.name);
  return names;
}

void EngineScenes::Load(std::string name, LoadMode mode) {
  LoadAsync(std::move(name), mode)->progress = kReadyProgress;
}

std::shared_ptr<SceneLoad> EngineScenes::LoadAsync(std::string name, LoadMode mode) {
  state->pending.push_back({std::move(name), mode, std::make_shared<SceneLoad>()});
  return state->pending.back().status;
}

void EngineScenes::Unload(std::string_view name) {
  const auto scene = std::ranges::find(state->loaded, name, &LoadedScene::name);
  if (scene == state->loaded.end()) return;
  DestroyRoots(scene->id);
  const bool wasActive = scene->id == state->active.id;
  state->loaded.erase(scene);
  if (wasActive) state->active = state->loaded.empty() ? LoadedScene() : state->loaded.back();
}

bool EngineScenes::IsLoaded(std::string_view name) {
  return std::ranges::count(state->loaded, name, &LoadedScene::name) > 0;
}

std::string EngineScenes::ActiveName() { return state->active.name; }
int EngineScenes::ActiveId() { return state->active.id; }

void EngineScenes::SetActive(std::string_view name) {
  for (const LoadedScene& scene : state->loaded) {
    // When a scene is loaded twice, the newer copy wins; an unknown name changes nothing.
    if (scene.name == name) state->active = scene;
  }
}

void EngineScenes::AdvanceLoads() {
  // The list is taken out first, because unfinished loads are pushed back, and a builder may ask
  // for more, while it is walked.
  for (PendingLoad& load : std::exchange(state->pending, {})) {
    SceneLoad& status = *load.status;
    if (status.progress < kReadyProgress || !status.allowActivation) {
      status.progress = std::min(status.progress + kProgressPerFrame, kReadyProgress);
      state->pending.push_back(std::move(load));
      continue;
    }
    Guarded([&] { Activate(load.name, load.mode); });
    status.progress = 1;
    status.isDone = true;
  }
}

void EngineScenes::Activate(const std::string& name, LoadMode mode) {
  const auto known = std::ranges::find(state->known, name, &KnownScene::name);
  // Returning before anything is destroyed leaves the current scenes in place.
  if (known == state->known.end()) return Log::Error("The engine scene '{}' is missing", name);

  const LoadedScene scene{name, ++state->lastId};
  if (mode == LoadMode::SINGLE) {
    for (const LoadedScene& old : std::exchange(state->loaded, {})) DestroyRoots(old.id);
    World::DestroyPending();
    state->active = scene;
  }
  state->loaded.push_back(scene);

  Object& workbench = Object::Create(name);
  // Below an inactive workbench nothing wakes while the builder is still adding to it. The
  // workbench itself is only a temporary parent, so its destruction is requested at once; the
  // roots are moved out of it below.
  workbench.SetActive(false);
  workbench.Destroy();
  known->build(workbench);
  // Every root is in place before the first one wakes.
  const std::vector<Object*> roots = workbench.Children();
  std::vector<Component*> waking;
  for (Object* root : roots) {
    // Detach looks in the old parent's list, so it comes before the parent is cleared; after that,
    // Siblings means the list of roots.
    std::unique_ptr<Object> owned = root->Detach();
    root->parent = nullptr;
    root->sceneId = scene.id;
    root->Siblings().push_back(std::move(owned));
    root->SpreadActivity(waking);
  }
  Object::Refresh(waking);
}

void EngineScenes::DestroyRoots(int sceneId) {
  for (Object* root : World::Roots()) {
    if (root->sceneId == sceneId) root->Destroy();
  }
}

}  // namespace engine
