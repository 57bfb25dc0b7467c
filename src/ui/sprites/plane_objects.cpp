#include "ui/sprites/plane_objects.h"

#include <numbers>

#include "engine/render/mesh_renderer.h"

using engine::Mesh, engine::MeshRenderer;

const ClassTable& PlaneMeshObject::Class() const {
  static const ClassTable table = Describe<PlaneMeshObject>("PlaneMeshObject", Component::Class())
                                      .Property("color", &PlaneMeshObject::color);
  return table;
}

void PlaneMeshObject::SetColor(Color value) {
  if (colors.empty() || value == color()) return;
  std::ranges::fill(colors, value);
  BuildMesh();
}

void PlaneMeshObject::BuildMesh() {
  Mesh mesh;
  mesh.AddQuad({region.min * Vec2(scale), region.max * Vec2(scale)}, uv);
  if (colors.size() == mesh.vertices.size()) mesh.colors = colors;
  GetObject().GetOrAdd<MeshRenderer>().mesh = std::move(mesh);
}

const ClassTable& PlaneRoundSpotObject::Class() const {
  static const ClassTable table = Describe<PlaneRoundSpotObject>("PlaneRoundSpotObject", Component::Class())
                                      .Property("color", &PlaneRoundSpotObject::color);
  return table;
}

void PlaneRoundSpotObject::SetColors(Color inner, Color outer) {
  if (inner == innerColor) return;
  innerColor = inner;
  outerColor = outer;
  BuildMesh();
}

void PlaneRoundSpotObject::BuildMesh() {
  GetObject().GetOrAdd<MeshRenderer>().mesh = {
      .vertices = BuildVertices(), .uvs = BuildUvs(), .colors = BuildColors(), .triangles = BuildTriangles()};
}

std::vector<Vec3> PlaneRoundSpotObject::BuildVertices() const {
  std::vector<Vec3> vertices;
  for (int vertex = 0; vertex < VertexCount(); ++vertex) {
    const int step = IsRing() ? vertex / 2 : vertex;
    const float angle =
        (static_cast<float>(step) + 0.5f) * 2 * std::numbers::pi_v<float> / static_cast<float>(Segments());
    const float radius = IsOnRim(vertex) ? outerRadius : std::max(innerRadius, 0.0f);
    vertices.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0);
  }
  return vertices;
}

std::vector<Vec2> PlaneRoundSpotObject::BuildUvs() const { return std::vector(VertexCount(), Vec2(0)); }

std::vector<int> PlaneRoundSpotObject::BuildTriangles() const {
  std::vector<int> triangles;
  for (int step = 0; step < Segments(); ++step) {
    const int next = (step + 1) % Segments();
    if (IsRing()) {
      triangles.insert(triangles.end(),
                       {2 * step, 2 * step + 1, 2 * next + 1, 2 * step, 2 * next + 1, 2 * next});
    } else {
      triangles.insert(triangles.end(), {Segments(), step, next});
    }
  }
  return triangles;
}

std::vector<Color> PlaneRoundSpotObject::BuildColors() const {
  std::vector<Color> colors;
  colors.reserve(VertexCount());
  for (int vertex = 0; vertex < VertexCount(); ++vertex) {
    colors.push_back(IsOnRim(vertex) ? outerColor : innerColor);
  }
  return colors;
}
