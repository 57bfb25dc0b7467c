// Going to scenes and popups without the buttons that lead there.
#include "automation/requests/requests.h"
#include "core/navigation/scene.h"
#include "core/startup/boot.h"
#include "core/tasks/task_manager.h"
#include "engine/objects/engine_scenes.h"

namespace TNA::Requests {
namespace {

using Responses::StringResponse;

constexpr float kSecondsBetweenCloses = 0.3f;

// A parameter that is no text. No screen takes one, so each treats it as any other of a wrong type.
struct JsonValue {
  std::string json;
};

Value ScreenParameter(const Parameters::Member* member) {
  if (!member) return {};
  return member->isString ? Value(member->text) : Value(JsonValue{member->text});
}

std::string CurrentPopupName() { return Scene::CurrentPopup() ? Scene::CurrentPopup()->Name() : ""; }

void RequireEngineScene(const std::string& name) {
  if (std::ranges::count(engine::EngineScenes::Names(), name) > 0) return;
  throw std::invalid_argument(fmt::format("The engine scene '{}' is missing", name));
}

Routine CoChangeScene(std::string scene, std::string engineScene, Value param) {
  if (!engineScene.empty()) RequireEngineScene(engineScene);
  // The navigator is locked while it changes scene, and takes one change at a time.
  while (Scene::IsPopupOpen() || Scene::IsLocked() || Scene::IsChangingEngineScene()) {
    if (Scene::IsPopupOpen()) Scene::ClosePopup(CurrentPopupName());
    co_await Seconds{kSecondsBetweenCloses};
  }
  if (!engineScene.empty()) {
    Scene::ChangeEngineScene(engineScene, scene, param, kLoadingEngineScene);
  } else if (scene.ends_with("Popup")) {
    Scene::ShowPopup(scene, param);
  } else {
    Scene::ChangeTo(scene, param);
  }
}

}  // namespace

JobResponse ChangeScene(const Parameters& params) {
  TaskManager::StartRoutine(
      CoChangeScene(params.Text("scene"), params.Text("engineScene"), ScreenParameter(params.Find("param"))));
  return StringResponse();
}

JobResponse ClosePopup(const Parameters&) {
  if (Scene::IsPopupOpen()) Scene::ClosePopup(CurrentPopupName());
  return StringResponse(CurrentPopupName());
}

// The navigator refuses only a name that it does not know, and that fails the job.
JobResponse OpenPopup(const Parameters& params) {
  const std::string name = params.Text("popup");
  if (!Scene::ShowPopup(name)) throw std::invalid_argument(fmt::format("The popup '{}' is missing", name));
  return StringResponse(CurrentPopupName());
}

JobResponse LoadLevel(const Parameters& params) {
  const std::string name = params.Text(params.Text("name").empty() ? "index" : "name");
  RequireEngineScene(name);
  Scene::AbandonScreens();
  engine::EngineScenes::Load(name);
  return StringResponse();
}

}  // namespace TNA::Requests
