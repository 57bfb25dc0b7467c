#pragma once

#include "core/util/singleton_component.h"
#include "engine/prelude.h"

// The one background of the game. It covers the camera's view in any window, and changes its picture with
// the scene.
class CustomStretcher final : public SingletonComponent<CustomStretcher> {
 public:
  const ClassTable& Class() const override;

  // "play" picks one of the pictures that the player has reached; any other word gives the main one.
  void ChangeBG(std::string_view sceneName);
  void StretchScale();

  // Names of sprites. The play pictures go by package.
  std::string mainTexture;
  std::vector<std::string> playTexture;
  // The main camera, unless another is set.
  Ref<Camera> cam;

 private:
  void Start() override;
};
