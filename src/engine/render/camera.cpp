/*
 * Cameras add themselves to a shared list when they wake, and the static lookups search that list
 * to tell which one shows an object. The other methods derive the visible rectangle from the
 * camera's position and size and convert points between screen and world.
 */
#include "engine/render/camera.h"

#include "engine/base/per_run.h"
#include "engine/objects/describe.h"
#include "engine/objects/object.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Every camera that has woken: a short list, which spares the search of the tree.
PerRun<std::vector<Ref<Camera>>> cameras;

}  // namespace

const ClassTable& Camera::Class() const {
  static const ClassTable table = Describe<Camera>("Camera", Component::Class())
                                      .Property("depth", &Camera::depth)
                                      .Property("orthographicSize", &Camera::OrthographicSize);
  return table;
}

Camera* Camera::Main() {
  for (const Ref<Camera>& camera : *cameras) {
    // If several qualify, the one that woke first wins.
    if (camera && camera->IsActiveAndEnabled() && !camera->GetObject().Parent()) return camera.Get();
  }
  return nullptr;
}

Camera* Camera::Showing(const Object& object) {
  // The nearest stage wins, starting with the object itself.
  for (const Object* stage = &object; stage; stage = stage->Parent()) {
    if (Camera* camera = Of(*stage)) return camera;
  }
  return Main();
}

Camera* Camera::Of(const Object& stage) {
  for (const Ref<Camera>& entry : *cameras) {
    if (Camera* camera = entry.Get(); camera && camera->GetObject().Parent() == &stage) return camera;
  }
  return nullptr;
}

float Camera::OrthographicSize() const { return orthographicSize.value_or(Screen::ViewSize().y / 2); }

// A half height of 5 at an aspect of 2 gives a view of 20 by 10.
Vec2 Camera::ViewSize() const { return 2 * OrthographicSize() * Vec2(Screen::Aspect(), 1); }

Rect Camera::Extents() const { return Rect::Around(Vec2(GetTransform().Position()), ViewSize()); }

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  return Extents().min + screenPoint / Screen::Size() * ViewSize();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
  return (worldPoint - Extents().min) / ViewSize() * Screen::Size();
}

void Camera::Awake() {
  // Entries of cameras that are gone are dropped here, which keeps the list short.
  std::erase(*cameras, nullptr);
  cameras->emplace_back(this);
}

}  // namespace engine
