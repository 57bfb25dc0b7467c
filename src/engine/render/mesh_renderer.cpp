/*
 * Hands the painter either a stored mesh with its picture or a plain band. The band is built
 * afresh from the points for each draw and each bounds query, so changed points need no update
 * call.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/objects/describe.h"
#include "engine/render/painter.h"

namespace engine {

const ClassTable& MeshRenderer::Class() const {
  static const ClassTable table = Describe<MeshRenderer>("MeshRenderer", Renderer::Class());
  return table;
}

void MeshRenderer::Draw(Painter& painter) const { painter.Draw(mesh, &picture, GetColor()); }

const ClassTable& LineRenderer::Class() const {
  static const ClassTable table = Describe<LineRenderer>("LineRenderer", Renderer::Class());
  return table;
}

void LineRenderer::Draw(Painter& painter) const { painter.Draw(BuildMesh(), nullptr, GetColor()); }

Mesh LineRenderer::BuildMesh() const {
  Mesh mesh;
  const int last = static_cast<int>(points.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    // At an end point the missing neighbour is the point itself. A single point, or neighbours
    // that coincide, give a zero vector; normalizing that would yield NaN, so the band has no
    // width there.
    const Vec2 along(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]);
    const Vec2 side = along == Vec2(0) ? Vec2(0) : glm::normalize(Vec2(-along.y, along.x)) * width / 2.0f;
    mesh.vertices.insert(mesh.vertices.end(), {points[i] + Vec3(side, 0), points[i] - Vec3(side, 0)});
    const int v = 2 * i;
    if (i < last) mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
  }
  return mesh;
}

}  // namespace engine
