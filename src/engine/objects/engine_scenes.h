#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/object.h"

namespace engine {

// SINGLE replaces every loaded scene; ADDITIVE stands beside them.
enum class LoadMode { SINGLE, ADDITIVE };

// A load in progress. While its activation is held back, it stays at a progress of 0.9.
struct SceneLoad {
  float progress = 0;
  bool isDone = false;
  bool allowActivation = true;
};

// Named sets of root objects that load and unload together. Scenes come and go between frames.
class EngineScenes {
 public:
  // The children that the builder gives to `roots` become the scene's roots, and wake in that order.
  using Builder = std::function<void(Object& roots)>;

  static void Register(std::string name, Builder builder);
  // In the order of registration.
  static std::vector<std::string> Names();

  // The scene is there at the next frame. An unknown name is logged as an error.
  static void Load(std::string name, LoadMode mode = LoadMode::SINGLE);
  // The same over a few frames; the load of an unknown name ends without a scene.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::SINGLE);
  // Of a scene that is loaded twice, the older copy goes.
  static void Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);

  // The scene that new root objects go with.
  static std::string ActiveName();
  static void SetActive(std::string_view name);

  // For the frame loop.
  static void AdvanceLoads();

 private:
  friend class Object;
  // Tells two loads of one scene apart.
  static int ActiveId();
  static void Activate(const std::string& name, LoadMode mode);
  static void DestroyRoots(int sceneId);
};

}  // namespace engine
