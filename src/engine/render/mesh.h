#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  // One for each vertex, or none. Texture coordinates run from 0 to 1 over the picture, with y up.
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  // Three vertex indices each.
  std::vector<int> triangles;

  // Two triangles; the corners are lower left, upper left, lower right, upper right.
  void AddQuad(const Rect& area, const Rect& uv = {{0, 0}, {1, 1}});
  Rect Bounds() const;
};

// For a component that reshapes or recolours the mesh of the sprite on its object.
class MeshEffect {
 public:
  virtual void ModifyMesh(Mesh& mesh) const = 0;

 protected:
  ~MeshEffect() = default;
};

}  // namespace engine
