// Replacing the whole engine scene, screens and all.
#include "core/navigation/navigator_state.h"
#include "core/pool/tn_pool.h"
#include "core/tasks/task_manager.h"
#include "engine/objects/engine_scenes.h"
#include "platform/diagnostics/debugger.h"

using engine::EngineScenes;

namespace {

constexpr const char* kNoLoadingScene = "PASS";
// A load that is held back gets this far, which is shown as complete.
constexpr float kReadyProgress = 0.9f;
// 0.9 times this is 0.999999, just short of full, so CoHoldBack sets the progress to 1 itself at
// the end.
constexpr float kShownPerProgress = 1.11111f;

// The time is a divisor here, so it must be above zero; LoadAdditiveScene starts this routine only
// then.
Routine CoHoldBack(std::shared_ptr<engine::SceneLoad> load, float minimumSeconds) {
  load->allowActivation = false;
  for (float elapsed = 0;; elapsed += Clock::DeltaTime()) {
    // The slower of clock and load counts. With a minimum of 2 seconds and a load already at 0.9,
    // one second gives 0.5, shown as about 0.56, and the hold ends near 1.8 seconds, when the
    // clock's share reaches 0.9 too.
    const float progress = std::min(elapsed / minimumSeconds, load->progress);
    if (progress >= kReadyProgress) break;
    navigator->loadingProgress = std::clamp(progress * kShownPerProgress, 0.0f, 1.0f);
    co_await NextFrame{};
  }
  load->allowActivation = true;
  navigator->loadingProgress = 1;
}

}  // namespace

float Scene::LoadingProgress() { return navigator->loadingProgress; }

bool Scene::IsChangingEngineScene() { return navigator->isChangingEngineScene; }

void Scene::AbandonScreens() {
  // The entries go with their callbacks uncalled, and the popups get no message about leaving.
  navigator->_popupStack.clear();
  navigator->currentPopup = nullptr;
  if (const Ref<Object> scene = std::exchange(navigator->currentScene, nullptr)) {
    scene->SendMessage("OnLeaveScene");
    scene->SetActive(false);
  }
  TNPool::Clear();
}

void Scene::ChangeEngineScene(std::string engineScene, std::string sceneName, Value param,
                              std::string loadingScene) {
  // The queues live inside the stack's entries, so they are emptied and reported first; once the
  // stack is gone, nothing could name them.
  ClearQueuePopup();
  ClearPopupStack();
  TaskManager::StartRoutine(CoChangeEngineScene(std::move(engineScene), std::move(sceneName),
                                                std::move(param), std::move(loadingScene)));
}

// The arguments are taken by value because the routine runs on over many frames, long after the
// caller's strings have ended.
Routine Scene::CoChangeEngineScene(std::string engineScene, std::string sceneName, Value param,
                                   std::string loadingScene) {
  navigator->isChangingEngineScene = true;
  if (CurrentScene()) {
    Routine cover = CreateTransition("", false).CoTransitionOut(0);
    co_await cover;
  }
  navigator->loadingProgress = 0;
  if (loadingScene != kNoLoadingScene) {
    Routine interlude = LoadAdditiveScene(loadingScene, 0);
    co_await interlude;
  }
  Routine load = LoadAdditiveScene(engineScene, 2 * SceneChangeTime());
  co_await load;
  navigator->isChangingEngineScene = false;
  Debugger::Assert(!CurrentScene(), "A scene has outlived its engine scene");
  ChangeTo(sceneName, std::move(param));
}

Routine Scene::LoadAdditiveScene(std::string name, float minimumSeconds) {
  // Read before the new scene becomes active, since this name later says what to unload.
  const std::string previous = EngineScenes::ActiveName();
  const auto load = EngineScenes::LoadAsync(name, engine::LoadMode::ADDITIVE);
  if (minimumSeconds > 0) {
    Routine hold = CoHoldBack(load, minimumSeconds);
    co_await hold;
  }
  while (!load->isDone) co_await NextFrame{};
  // A finished load may still have failed. Returning here leaves the previous scene, its screens
  // and the pool untouched.
  if (!EngineScenes::IsLoaded(name)) {
    Debugger::LogError("nextScene IsValid false");
    co_return;
  }

  if (CurrentScene()) {
    Routine leaving = navigator->_transition->TranslateOut(SceneChangeTime() / 2);
    co_await leaving;
    // The screen belongs to the scene that is about to be unloaded. With the reference cleared, a
    // second load after a loading scene does not try to move the same screen out again.
    navigator->currentScene = nullptr;
  }
  // Activation comes before the unloading below, so the old scene is no longer the active one when
  // it goes.
  EngineScenes::SetActive(name);
  TNPool::Clear();
  Tweens::CompleteAll(Callbacks::NONE);
  EngineScenes::Unload(previous);
  // The old roots go at the end of the frame, and must not be mistaken for the new ones.
  co_await NextFrame{};
}
