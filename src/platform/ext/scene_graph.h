#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TNCommon {

// Which scenes and popups can be reached in each engine scene, for a test driver to walk.
struct SceneGraph {
  struct EngineScene {
    std::string name;
    std::vector<std::string> scenes;
    std::vector<std::string> popups;
  };

  // Reads the resource "SceneGraph" anew. Nothing, after an error in the log, when it is missing or
  // malformed.
  static std::optional<SceneGraph> Get();

  std::vector<EngineScene> uScenes;
};

}  // namespace TNCommon
