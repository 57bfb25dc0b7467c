/*
 * Replaces a mesh's vertex colours with a blend by height, as long as the component is active.
 */
#include "ui/animation/gradient.h"

namespace TNCommon {

const ClassTable& Gradient::Class() const {
  static const ClassTable table = Describe<Gradient>("TNCommon::Gradient", Component::Class())
                                      .Property("topColor", &Gradient::topColor)
                                      .Property("bottomColor", &Gradient::bottomColor);
  return table;
}

void Gradient::ModifyMesh(engine::Mesh& mesh) const {
  if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
  const Rect bounds = mesh.Bounds();
  mesh.colors.clear();
  for (const Vec3& vertex : mesh.vertices) {
    // With bounds from y -1 to 3, a vertex at y 0 gets 0.25; the test keeps a flat mesh from
    // dividing by zero.
    const float share = bounds.Height() > 0 ? (vertex.y - bounds.min.y) / bounds.Height() : 0;
    mesh.colors.push_back(engine::Mix(bottomColor, topColor, share));
  }
}

}  // namespace TNCommon
