#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

// Covers the view but for the shape of a spot: a fan of triangles about its first vertex, whose own renderer
// stays disabled.
class SpotMask final : public Renderer {
 public:
  SpotMask() { SetColor(kBlack); }

  Rect LocalBounds() const override { return {}; }
  void Draw(engine::Painter& painter) const override;

  Ref<engine::MeshRenderer> spot;
};
