#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A rounded rectangle about its object's origin that a Veil leaves open while the mask is active.
class Mask final : public Component {
 public:
  const ClassTable& Class() const override;
  Rect WorldArea() const;

  Vec2 size{1};
  float cornerRadius = 0.4f;
};

// Covers the whole view in its colour, whatever the window's size and the object's scale.
class Veil final : public Renderer {
 public:
  explicit Veil(Color color = kBlack) { SetColor(color); }
  const ClassTable& Class() const override;
  Rect LocalBounds() const override { return {}; }
  void Draw(Painter& painter) const override;

  std::vector<Ref<Mask>> masks;
};

}  // namespace engine
