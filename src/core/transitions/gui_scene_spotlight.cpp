/*
 * Scales a spot between open and closed, while the mask on the plane paints what lies outside it.
 * Show and Hide both pass through SInit, which builds the template if there is none and refreshes
 * the scale, and then through Shape, which picks the spot and its mesh. The objects are shared in
 * one state, so a call starts from the spot that the last one left.
 */
#include "core/transitions/gui_scene_spotlight.h"

#include "core/transitions/spot_mask.h"
#include "engine/objects/templates.h"
#include "engine/render/camera.h"
#include "platform/diagnostics/debugger.h"

using engine::Mesh;

namespace {

struct State {
  Ref<Object> _spotlight, _plane, _spot, _spotImg, _cam;
  // The scale at which the spot leaves the whole view open.
  float amount = 0;
};
PerRun<State> state;

Object* Instantiate(const char* name, Object* parent) {
  if (!Debugger::Assert(engine::Templates::Contains(name), fmt::format("Not Find Resource \"{}\"", name)))
    return nullptr;
  return engine::Templates::Instantiate(name, parent);
}

Vec3 OpenScale() { return {state->amount, state->amount, 1}; }

}  // namespace

bool GUISceneSpotlight::SInit() {
  if (!state->_spotlight) {
    Object* spotlight = Instantiate(kTemplate, nullptr);
    if (!spotlight) return false;
    spotlight->SetName(kSpotlightTag);
    spotlight->GetTransform().SetLocalZ(-150);
    *state = {spotlight, spotlight->Find("plane"), spotlight->Find("spot"), nullptr, spotlight->Find("cam")};
  }
  // Tested on each call, because an incomplete template is stored above as well and is not built
  // again.
  if (!Debugger::Assert(state->_plane && state->_spot, "The spotlight lacks its plane or its spot"))
    return false;
  // Each time, since the window may have been resized.
  UpdateScale();
  return true;
}

Vec2 GUISceneSpotlight::GetScreenSize() {
  const Camera* camera = state->_cam ? state->_cam->Get<Camera>() : nullptr;
  return Debugger::Assert(camera != nullptr, "The spotlight lacks its camera") ? camera->ViewSize() : Vec2(0);
}

void GUISceneSpotlight::UpdateScale() {
  const Vec2 view = GetScreenSize();
  // A view of 6 by 8 has a diagonal of 10 and gives 20. The inner corners of the star, at 0.5,
  // then lie 10 from the centre, beyond the view's corners at 5.
  state->amount = 2 * glm::length(view);
  state->_plane->GetTransform().SetLocalScale({view, 0.1f});
}

void GUISceneSpotlight::Show(float seconds, std::string_view mode) {
  if (!SInit()) return;
  // A hide that has not quite ended would switch the spotlight off again.
  Tweens::Complete(state->_spot->GetTransform());
  state->_spotlight->SetActive(true);
  Shape(mode);
  // From makes the open scale the start and the present scale the end, which is 0 once a Hide has
  // run out.
  tween::Scale(state->_spot->GetTransform(), OpenScale(), seconds).From();
}

void GUISceneSpotlight::Hide(float seconds, std::string_view mode) {
  if (!SInit()) return;
  Shape(mode);
  Transform& spot = state->_spot->GetTransform();
  tween::Scale(spot, OpenScale(), seconds).SetEase(Ease::InQuad).OnComplete([&spot] {
    state->_spotlight->SetActive(false);
    spot.SetLocalScale(0);
  });
}

void GUISceneSpotlight::Shape(std::string_view mode) {
  // A custom spot that cannot be made leaves the earlier one in place. The mask is set before the
  // early return below, since the spot may just have been replaced.
  if (mode == kCustomMode && GetCustomSpot()) state->_spot = GetCustomSpot();
  auto* spot = state->_spot->Get<engine::MeshRenderer>();
  if (auto* mask = state->_plane->Get<SpotMask>()) mask->spot = spot;
  if (!spot || state->_spot == state->_spotImg) return;

  if (mode == kCircleMode) spot->mesh = GetCircleMesh();
  if (mode == kStarMode) spot->mesh = GetStarMesh();
  if (mode == kHexagonMode) {
    spot->mesh = GetHexagonMesh();
    spot->GetTransform().SetLocalEulerAngles({0, 0, 30});
  }
}

Object* GUISceneSpotlight::GetCustomSpot() {
  if (!state->_spotImg) state->_spotImg = Instantiate(kCustomSpotTemplate, state->_spotlight.Get());
  if (state->_spotImg) state->_spotImg->GetTransform().SetLocalPosition({0, 0, 5});
  return state->_spotImg.Get();
}

Mesh GUISceneSpotlight::GetCircleMesh() { return Fan("Circle Mesh", std::vector<float>(30, 1)); }
Mesh GUISceneSpotlight::GetStarMesh() {
  return Fan("Star Mesh", {1, 0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f});
}
Mesh GUISceneSpotlight::GetHexagonMesh() { return Fan("Hexagon Mesh", std::vector<float>(6, 1)); }

// Vertex 0 is the centre and the rim follows from 1, which SpotMask relies on. With 6 radii the
// last triangle is {0, 6, 1}: the remainder closes the fan.
Mesh GUISceneSpotlight::Fan(std::string name, const std::vector<float>& radii) {
  const int count = static_cast<int>(radii.size());
  Mesh mesh{.name = std::move(name), .vertices = {Vec3(0)}};
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(360.0f * i / count);
    mesh.vertices.push_back(Vec3(std::sin(angle), std::cos(angle), 0) * radii[i]);
    mesh.triangles.insert(mesh.triangles.end(), {0, i + 1, (i + 1) % count + 1});
  }
  return mesh;
}
