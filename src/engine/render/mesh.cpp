/*
 * Appends quads to a triangle mesh and measures the flat rectangle round its vertices.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::AddQuad(const Rect& area, const Rect& uv) {
  const auto first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(),
                  {{area.min, 0}, {area.min.x, area.max.y, 0}, {area.max.x, area.min.y, 0}, {area.max, 0}});
  uvs.insert(uvs.end(), {uv.min, {uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}, uv.max});
  // Indices are offset by the vertices already there, so a second quad uses 4, 5, 7 and 4, 7, 6.
  triangles.insert(triangles.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  Rect bounds{Vec2(vertices[0]), Vec2(vertices[0])};
  for (const Vec3& vertex : vertices) bounds = bounds.Union({Vec2(vertex), Vec2(vertex)});
  return bounds;
}

}  // namespace engine
