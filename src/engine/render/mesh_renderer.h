#pragma once

#include "engine/render/atlas.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a mesh that was built at run time, with a picture or in plain colour.
class MeshRenderer : public Renderer {
 public:
  const ClassTable& Class() const override;
  Rect LocalBounds() const override { return mesh.Bounds(); }
  void Draw(Painter& painter) const override;

  Mesh mesh;
  Picture picture;
};

// Draws a band of even width through points of its object's space.
class LineRenderer : public Renderer {
 public:
  const ClassTable& Class() const override;
  Rect LocalBounds() const override { return BuildMesh().Bounds(); }
  void Draw(Painter& painter) const override;

  std::vector<Vec3> points;
  float width = 0.1f;

 private:
  Mesh BuildMesh() const;
};

}  // namespace engine
