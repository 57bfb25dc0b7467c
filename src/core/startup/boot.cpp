/*
 * Moves on to the loading engine scene: EmptyScene does so in Start, while SplashHandler sets a
 * one-second timer when it wakes. ChangeScene is also registered as a message, so it can be called
 * by name.
 */
#include "core/startup/boot.h"

#include "engine/objects/engine_scenes.h"

namespace {

constexpr float kSplashSeconds = 1;

}  // namespace

const ClassTable& EmptyScene::Class() const {
  static const ClassTable table = Describe<EmptyScene>("EmptyScene", Component::Class());
  return table;
}

void EmptyScene::Start() { engine::EngineScenes::Load(kLoadingEngineScene); }

const ClassTable& SplashHandler::Class() const {
  static const ClassTable table = Describe<SplashHandler>("SplashHandler", Component::Class())
                                      .Message("ChangeScene", &SplashHandler::ChangeScene);
  return table;
}

void SplashHandler::Awake() {
  RunAfter(kSplashSeconds, [this] { ChangeScene(); });
}

void SplashHandler::ChangeScene() { engine::EngineScenes::Load(kLoadingEngineScene); }
