/*
 * Paints the view in one colour except where active masks leave holes. Draw collects the masks'
 * world rectangles and rounds off their corners with small fans, then fills the grid cells between
 * the holes' edges. All of this is world geometry, so the painter must be switched to world space
 * before the mesh is drawn.
 */
#include "engine/render/veil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/objects/describe.h"
#include "engine/objects/transform.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Returns the sorted edges along one axis. Values may repeat, as when two holes share an edge,
// which gives cells without area.
std::vector<float> Cuts(const Rect& view, const std::vector<Rect>& holes, int axis) {
  std::vector<float> cuts{view.min[axis], view.max[axis]};
  for (const Rect& hole : holes) cuts.insert(cuts.end(), {hole.min[axis], hole.max[axis]});
  std::ranges::sort(cuts);
  return cuts;
}

// The edges of the holes cut the view into cells, each wholly open or wholly covered.
void CoverAround(Mesh& mesh, const Rect& view, const std::vector<Rect>& holes) {
  const std::vector<float> xs = Cuts(view, holes, 0), ys = Cuts(view, holes, 1);
  for (size_t y = 1; y < ys.size(); ++y) {
    for (size_t x = 1; x < xs.size(); ++x) {
      // No edge runs through a cell, so its centre speaks for all of it. One hole from 2 to 4 on
      // both axes in a view from 0 to 10 gives 3 by 3 cells, of which the middle one stays open.
      const Rect cell{{xs[x - 1], ys[y - 1]}, {xs[x], ys[y]}};
      if (std::ranges::none_of(holes, [&](const Rect& hole) { return hole.Contains(cell.Center()); }))
        mesh.AddQuad(cell);
    }
  }
}

// Fills what lies between each corner of the hole and its arc with a fan of six triangles that
// share the corner.
void CoverCorners(Mesh& mesh, const Rect& hole, float radius) {
  constexpr int kSteps = 6;
  // Half of the shorter side is the limit, beyond which neighbouring arcs would overlap.
  radius = std::min({radius, hole.Width() / 2, hole.Height() / 2});
  for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 corner = hole.Center() + side * hole.Size() / 2.0f;
    const auto first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.emplace_back(corner, 0);
    for (int step = 0; step <= kSteps; ++step) {
      const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / kSteps;
      // The arc's centre lies one radius inside the hole on both axes, hence the minus 1. Angle 0
      // falls on the vertical edge and a quarter turn on the horizontal one.
      mesh.vertices.emplace_back(corner + side * radius * (Vec2(std::cos(angle), std::sin(angle)) - 1.0f), 0);
      if (step > 0) mesh.triangles.insert(mesh.triangles.end(), {first, first + step, first + step + 1});
    }
  }
}

}  // namespace

const ClassTable& Mask::Class() const {
  static const ClassTable table = Describe<Mask>("Mask", Component::Class()).Property("size", &Mask::size);
  return table;
}

Rect Mask::WorldArea() const { return Rect::Around(Vec2(0), size).Transformed(GetTransform().Matrix()); }

const ClassTable& Veil::Class() const {
  static const ClassTable table = Describe<Veil>("Veil", Renderer::Class());
  return table;
}

void Veil::Draw(Painter& painter) const {
  Mesh mesh;
  std::vector<Rect> holes;
  for (const Ref<Mask>& mask : masks) {
    if (mask && mask->IsActiveAndEnabled())
      CoverCorners(mesh, holes.emplace_back(mask->WorldArea()), mask->cornerRadius);
  }
  CoverAround(mesh, painter.View(), holes);
  painter.UseWorldSpace();
  painter.Draw(mesh, nullptr, GetColor());
}

}  // namespace engine
