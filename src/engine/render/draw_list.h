#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Camera;

// One picture of the game as plain triangles, in pixels from the upper left corner.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Pixel color;
    // From the top of the texture.
    Vec2 uv;
    bool operator==(const Vertex&) const = default;
  };

  struct Material {
    // Null for plain colour.
    TexturePtr texture;
    int textureRevision = 0;
    std::optional<Rect> clip;
    bool isAdditive = false;
    bool operator==(const Material&) const = default;
  };

  // The next `indexCount` indices.
  struct Batch {
    Material material;
    int indexCount = 0;
    bool operator==(const Batch&) const = default;
  };

  // What every enabled camera shows, at the size of the screen.
  static DrawList OfScreen();
  // What one camera shows, enabled or not.
  static DrawList OfCamera(const Camera& camera, Vec2 size);

  bool operator==(const DrawList&) const = default;

  Vec2 size{0};
  // Decides at which of its scales the art is loaded.
  float pixelsPerUnit = 0;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

// What turns a draw list into pixels: the back end's, while there is one.
class Rasterizer {
 public:
  virtual Texture Render(const DrawList& list, Color background) = 0;

  // Without a back end, the picture is all background.
  static Texture Capture(const DrawList& list, Color background);
  static void SetCurrent(Rasterizer* rasterizer);

 protected:
  ~Rasterizer() = default;
};

}  // namespace engine
