#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

struct Picture;

// Shows one sprite of the art, at its natural size or stretched to another. Art that has borders is
// stretched as nine slices.
class Sprite : public Renderer {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name) { SetSprite(name); }
  Sprite(std::string_view name, Vec2 size) : Sprite(name) { SetSize(size); }
  const ClassTable& Class() const override;

  const std::string& SpriteName() const { return name; }
  // The empty name shows nothing.
  void SetSprite(std::string_view spriteName);
  const Picture* GetPicture() const { return picture; }

  // In world units, before `scale`.
  Vec2 Size() const { return size.value_or(NaturalSize()); }
  Vec2 NaturalSize() const;
  void SetSize(std::optional<Vec2> value) { size = value; }
  // The largest size of the art's proportions that lies within `box`.
  void FitInto(Vec2 box);

  Rect LocalBounds() const override;
  void Draw(Painter& painter) const override;
  // The geometry that is drawn, in the object's space.
  virtual void BuildMesh(Mesh& mesh) const;

  // Scales the picture but not the object's children; a negative factor mirrors it.
  Vec2 scale{1};
  // The point of the picture that lies on the object's origin: (0, 0) is its lower left corner.
  Vec2 pivot{0.5f};
  // Adds its light to what is behind, for glows.
  bool isAdditive = false;
  Event<> OnSpriteChanged;

 private:
  std::string name;
  const Picture* picture = nullptr;
  std::optional<Vec2> size;
};

}  // namespace engine
