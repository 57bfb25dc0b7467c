// Finding the cameras of the screens, and measuring what stands on them.
#include "core/navigation/navigator_state.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "platform/diagnostics/debugger.h"

// A null screen and a screen without a "cam" child end in the same report. A "cam" without a
// camera component gives null with no report here.
Camera* Scene::GetCamera(const Object* screen) {
  const Object* cam = screen ? screen->Find("cam") : nullptr;
  return Debugger::Assert(cam != nullptr, "Scene.GetCamera sceneMember is null") ? cam->Get<Camera>()
                                                                                 : nullptr;
}

Camera* Scene::SceneCamera() { return GetCamera(CurrentScene()); }
Camera* Scene::PopupCamera() { return GetCamera(CurrentPopup()); }

Camera* Scene::TopOverlayCamera() {
  Camera* top = nullptr;
  for (const Object* overlay : navigator->ActiveOverlays()) {
    Camera* camera = GetCamera(overlay);
    // The comparison starts from 0, so a camera at depth 0 or below is not chosen, and among
    // equals the first stays: depths 0, 3 and 3 give the second camera.
    if (camera && camera->depth > (top ? top->depth : 0)) top = camera;
  }
  return top;
}

Camera* Scene::FindCameraForObject(Object& object) {
  Camera* camera = GetHandler(object) ? object.GetInChildren<Camera>() : nullptr;
  // Climbs toward the root until an object that has a handler also has a camera beneath it; null
  // if none does.
  return camera || !object.Parent() ? camera : FindCameraForObject(*object.Parent());
}

void Scene::TurnOnCamera(Object& scene, bool on) {
  if (Camera* camera = FindCameraForObject(scene)) camera->SetEnabled(on);
  // The curtain comes off whether the camera was turned on or off.
  SetCurtain(&scene, false);
}

Vec2 Scene::GetCameraSizeInWorldSpace(const Camera& camera) { return camera.ViewSize(); }

bool Scene::SupportsFastBlur(std::string_view graphicsDeviceName) {
  return !text::Contains(text::ToLower(graphicsDeviceName), "adreno");
}

Rect Scene::GetRenderBound(Object& object) {
  // Starts as a point at the object's position, so the result is never without a place, and it
  // takes in that point even when the renderers lie elsewhere.
  Rect bound = Rect::Around(object.GetTransform().Position(), Vec2(0));
  for (const Renderer* renderer : object.GetAllInChildren<Renderer>())
    bound = bound.Union(renderer->Bounds());
  return bound;
}

Rect Scene::GetBound(Object& object) {
  Rect bound = GetRenderBound(object);
  for (const BoxCollider* collider : object.GetAllInChildren<BoxCollider>())
    bound = bound.Union(collider->Bounds());
  // Makes the center relative to the object: at x = 5 with bounds from 4 to 10, the center 7
  // becomes 2 and the width stays 6.
  return Rect::Around(bound.Center() - Vec2(object.GetTransform().Position()), bound.Size());
}

Object* Scene::FindInChildren(Object& object, std::string_view name) {
  for (Object* candidate : object.Subtree(Inactive::INCLUDE)) {
    // Inactive objects count too, and of several with this name the first in the subtree's order
    // wins.
    if (candidate->Name() == name) return candidate;
  }
  return nullptr;
}
