#pragma once

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

class Painter;

// A component that draws while it is enabled. Within one camera depth, a lower world z is drawn later, and
// so is, at equal z, what comes later in the tree.
class Renderer : public Component {
 public:
  const ClassTable& Class() const override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // Whether the colour shows in what it draws; fades and tints pass over a renderer whose does not.
  virtual bool HasColor() const { return true; }

  // What the renderer covers, in its object's space and in the world.
  virtual Rect LocalBounds() const = 0;
  Rect Bounds() const;

  virtual void Draw(Painter& painter) const = 0;

 private:
  Color color;
};

}  // namespace engine
