/*
 * Turns meshes into screen triangles: each vertex goes through the object's matrix to the world,
 * then through the view to pixels with y down, and is appended to the shared draw list. Draw makes
 * its checks before it appends, so a rejected mesh leaves the list untouched. Batches store no
 * start index, so indices must be appended in the order in which the batches count them.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Painter::Painter(DrawList& list, const Rect& view, const Mat4& localToWorld, float alpha,
                 std::optional<Rect> worldClip)
    : list(list), view(view), localToWorld(localToWorld), alpha(alpha) {
  if (!worldClip) return;
  // Flipping y swaps the lower and upper corners, so they are sorted again below.
  const Vec2 a = glm::round(WorldToPixel(worldClip->min)), b = glm::round(WorldToPixel(worldClip->max));
  clip = {glm::min(a, b), glm::max(a, b)};
}

void Painter::Draw(const Mesh& mesh, const Picture* picture, Color color, bool isAdditive) {
  color.a *= alpha;
  const auto count = static_cast<int>(mesh.vertices.size());
  const auto isVertex = [count](int index) { return index >= 0 && index < count; };
  if (color.a <= 0 || mesh.triangles.empty() || mesh.triangles.size() % 3 != 0) return;
  if (!std::ranges::all_of(mesh.triangles, isVertex)) return;
  // What lies out of sight may move without costing a frame.
  if (!mesh.Bounds().Transformed(localToWorld).Overlaps(view)) return;

  const auto first = static_cast<int>(list.vertices.size());
  const Rect uv = picture ? picture->uv : Rect();
  const Pixel plain = Pixel::Of(color);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec2 inTexture = uv.min + (i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0)) * uv.Size();
    const Pixel tint = i < mesh.colors.size() ? Pixel::Of(color * mesh.colors[i]) : plain;
    // Mesh uvs have y up while the list counts from the top, so 0.25 becomes 0.75.
    list.vertices.push_back({ToPixel(mesh.vertices[i]), tint, {inTexture.x, 1 - inTexture.y}});
  }
  for (const int index : mesh.triangles) list.indices.push_back(first + index);
  BatchFor(picture, isAdditive).indexCount += static_cast<int>(mesh.triangles.size());
}

Vec2 Painter::SnapToPixel(Vec2 local) const {
  constexpr float kNoise = 1e-3f;
  if (glm::distance(Vec2(localToWorld[0]), Vec2(1, 0)) > kNoise) return local;
  if (glm::distance(Vec2(localToWorld[1]), Vec2(0, 1)) > kNoise) return local;
  const Vec2 pixel = ToPixel(Vec3(local, 0));
  // The offset is in pixels with y down, so y is negated before the division. At 36 pixels a unit,
  // a point at pixel x 10.25 moves by -0.25 / 36.
  return local + (glm::round(pixel) - pixel) * Vec2(1, -1) / PixelsPerWorldUnit();
}

Vec2 Painter::WorldToPixel(Vec2 world) const {
  return Vec2(world.x - view.min.x, view.max.y - world.y) / view.Size() * list.size;
}

DrawList::Batch& Painter::BatchFor(const Picture* picture, bool isAdditive) {
  const TexturePtr texture = picture ? picture->texture : nullptr;
  const DrawList::Material material{texture, texture ? texture->Revision() : 0, clip, isAdditive};
  // Only the last batch may grow, since joining an earlier one would change the drawing order. The
  // revision is part of the material, so a texture edited between two draws starts a new batch.
  if (list.batches.empty() || list.batches.back().material != material) list.batches.push_back({material});
  return list.batches.back();
}

}  // namespace engine
