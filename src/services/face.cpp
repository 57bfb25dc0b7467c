/*
 * Keeps the open screens in a list, the newest at the back and in front of the player. Awake adds
 * a face to it, sets its camera above that of the face below and pauses the game; Close takes the
 * face out and resumes. The first face in adds the shared back-key listener and the last one out
 * removes it, so while it is there Top() has a face to give.
 */
#include "services/face.h"

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"

namespace {

constexpr Vec2 kShieldSize{200, 200};
constexpr float kShieldZ = 50;
constexpr float kPressedScale = 0.94f;

// Back to front.
struct OpenFaces : Tracked {
  std::vector<Ref<Face>> faces;
};
PerRun<OpenFaces> open;

}  // namespace

const ClassTable& Face::Class() const {
  static const ClassTable table = Describe<Face>("Face", Component::Class())
                                      .Message("Close", &Face::Close)
                                      .Property("IsOpen", &Face::IsOpen);
  return table;
}

Face* Face::Top() { return open->faces.empty() ? nullptr : open->faces.back().Get(); }

void Face::Discard(Object& root) {
  Log::Error("The template '{}' lacks the face that was asked for", root.Name());
  // A face of another type has paused the game if it awoke with the template; closing it resumes
  // the game before the root goes.
  if (Face* other = root.Get<Face>()) other->Close();
  root.Destroy();
}

void Face::Awake() {
  Object& root = GetObject();
  root.KeepAcrossScenes();
  const Face* below = Top();
  // The first face gets depth 1000, one opened over it 1001, and so on.
  root.AddChild("cam").Add<Camera>().depth = below ? Camera::Of(below->GetObject())->depth + 1 : kDepth;
  root.AddChild("shield", {0, 0, kShieldZ}).Add<BoxCollider>(kShieldSize);

  // One listener serves all faces, so that a press reaches only the one in front.
  if (!below) engine::Input::OnBackKeyCaptured.Add(*open, [] { Top()->OnBackKey(); });
  open->faces.emplace_back(this);
  isOpen = true;
  engine::Application::Pause();
  OnOpened();
}

void Face::Close() {
  // The flag falls before anything else, so a second call, even from OnClosed, does not resume the
  // game again.
  if (!std::exchange(isOpen, false)) return;
  std::erase(open->faces, this);
  if (open->faces.empty()) engine::Input::OnBackKeyCaptured.Remove(*open);
  GetObject().SetActive(false);
  GetObject().Destroy();
  engine::Application::Resume();
  OnClosed();
}

const ClassTable& FaceButton::Class() const {
  static const ClassTable table = Describe<FaceButton>("FaceButton", Component::Class());
  return table;
}

void FaceButton::OnPointerDown(const engine::PointerEvent&) {
  // Taken at the first press only; a second press before the release would otherwise take the
  // shrunken scale for the one at rest.
  if (!restScale) restScale = GetTransform().LocalScale();
  GetTransform().SetLocalScale(*restScale * Vec3(kPressedScale, kPressedScale, 1));
}

void FaceButton::OnPointerUp(const engine::PointerEvent&) {
  if (restScale) GetTransform().SetLocalScale(*restScale);
}

void FaceButton::OnPointerClick(const engine::PointerEvent&) {
  if (Face* face = GetObject().GetInParents<Face>()) face->GetObject().SendMessage(message, argument);
}
