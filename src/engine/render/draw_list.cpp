/*
 * Turns the scene tree into a list of things to draw. Gather walks down from each root, passing on
 * camera, opacity and clip, and collects the visible renderers. Paint keeps those of the wanted
 * cameras, sorts them and lets each draw through a Painter of its own. Capture then has the
 * current rasterizer render such a list to a texture.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/opacity.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Not owned: whoever sets it must keep it alive while it is current.
PerRun<Rasterizer*> currentRasterizer;

// What an object takes over from those above it.
struct Inherited {
  const Camera* camera = nullptr;
  float alpha = 1;
  std::optional<Rect> clip;
};

struct Item {
  const Renderer* renderer;
  Inherited inherited;
  float z;
};

// Opacities multiply, so 0.5 within 0.5 gives 0.25, and clips narrow to their common area.
void Inherit(Inherited& inherited, const Component& component) {
  if (!component.IsEnabled()) return;
  if (typeid(component) == typeid(Opacity)) {
    inherited.alpha *= static_cast<const Opacity&>(component).alpha;
  } else if (typeid(component) == typeid(ClipRect)) {
    const Rect area = static_cast<const ClipRect&>(component).WorldArea();
    inherited.clip = inherited.clip ? inherited.clip->Intersection(area) : area;
  }
}

// The inherited state is taken by value, so what one child changes does not reach its siblings.
void Gather(const Object& object, Inherited inherited, std::vector<Item>& items) {
  if (!object.IsActiveInHierarchy()) return;
  // A stage's camera sits on a direct child, so an object without children needs no search.
  if (const Camera* own = object.ChildCount() > 0 ? Camera::Of(object) : nullptr) inherited.camera = own;
  // The first component is the transform.
  for (int i = 1; i < object.ComponentCount(); ++i) Inherit(inherited, object.ComponentAt(i));
  // A second pass, so that an object's opacity and clip apply to its renderers whatever the order
  // of the components.
  for (int i = 1; i < object.ComponentCount(); ++i) {
    const auto* renderer = dynamic_cast<const Renderer*>(&object.ComponentAt(i));
    if (!renderer || !renderer->IsEnabled() || !inherited.camera ||
        renderer->GetColor().a * inherited.alpha <= 0)
      continue;
    const float z = object.GetTransform().Position().z;
    // A z that is not a number would break the ordering that the sort depends on.
    if (std::isfinite(z)) items.push_back({renderer, inherited, z});
  }
  for (int i = 0; i < object.ChildCount(); ++i) Gather(object.ChildAt(i), inherited, items);
}

template <class IsWanted>
DrawList Paint(Vec2 size, IsWanted isWanted) {
  std::vector<Item> items;
  for (const Object* root : World::Roots()) Gather(*root, {Camera::Main()}, items);
  std::erase_if(items, [&](const Item& item) { return !isWanted(*item.inherited.camera); });
  // Lower depths come first, then higher z, so z 5 is drawn before z 1 and ends up beneath it.
  // Ties keep their tree order.
  std::ranges::stable_sort(items, {},
                           [](const Item& item) { return std::pair(item.inherited.camera->depth, -item.z); });

  DrawList list{size, static_cast<float>(Screen::Height()) / Screen::ViewSize().y};
  for (const auto& [renderer, inherited, z] : items) {
    const Rect extents = inherited.camera->Extents();
    // Keeps the camera's height and fits the width to the target: a height of 10 drawn at 200 by
    // 100 shows 20 by 10.
    const Rect view = Rect::Around(extents.Center(), extents.Height() * Vec2(size.x / size.y, 1));
    Painter painter(list, view, renderer->GetTransform().Matrix(), inherited.alpha, inherited.clip);
    Guarded([&] { renderer->Draw(painter); });
  }
  return list;
}

}  // namespace

DrawList DrawList::OfScreen() {
  return Paint(Screen::Size(), [](const Camera& camera) { return camera.IsActiveAndEnabled(); });
}

DrawList DrawList::OfCamera(const Camera& camera, Vec2 size) {
  return Paint(size, [&camera](const Camera& other) { return &other == &camera; });
}

Texture Rasterizer::Capture(const DrawList& list, Color background) {
  // Without a rasterizer, or below one pixel on either side, the result is a plain texture of the
  // background color.
  if (*currentRasterizer && list.size.x >= 1 && list.size.y >= 1)
    return (*currentRasterizer)->Render(list, background);
  return Texture(static_cast<int>(list.size.x), static_cast<int>(list.size.y), background);
}

void Rasterizer::SetCurrent(Rasterizer* rasterizer) { *currentRasterizer = rasterizer; }

}  // namespace engine
