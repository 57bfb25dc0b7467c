/*
 * Shows a picture from the atlas as a mesh of up to nine quads, cut where its borders end, with
 * the pivot on the object's origin. Draw builds that mesh anew each time, lets the enabled mesh
 * effects on the same object change it in component order, and hands the result to the painter.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/objects/describe.h"
#include "engine/objects/object.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Borders that do not fit shrink alike on both axes, so that round corners stay round.
float BorderScale(const Picture& picture, Vec2 size) {
  const Vec2 borders = picture.lowBorder + picture.highBorder;
  float factor = 1;
  for (int axis = 0; axis < 2; ++axis) {
    // A width of 10 with borders of 8 and 12 gives 0.5, so they shrink to 4 and 6. A negative size
    // counts as 0.
    if (borders[axis] > 0) factor = std::min(factor, std::max(size[axis], 0.0f) / borders[axis]);
  }
  return factor;
}

}  // namespace

const ClassTable& Sprite::Class() const {
  static const ClassTable table = Describe<Sprite>("Sprite", Renderer::Class())
                                      .Property("spriteName", &Sprite::SpriteName)
                                      .Property("size", &Sprite::Size);
  return table;
}

void Sprite::SetSprite(std::string_view spriteName) {
  // Setting the same name again looks nothing up and raises no event.
  if (spriteName == name) return;
  name = spriteName;
  picture = name.empty() ? nullptr : Atlas::Find(name);
  OnSpriteChanged.Raise();
}

Vec2 Sprite::NaturalSize() const { return picture ? picture->size : Vec2(0); }

void Sprite::FitInto(Vec2 box) {
  // The tighter axis decides: art of 4 by 2 in a box of 6 by 6 becomes 6 by 3.
  if (picture) size = picture->size * std::min(box.x / picture->size.x, box.y / picture->size.y);
}

Rect Sprite::LocalBounds() const {
  // A negative scale swaps the corners, so they are sorted before they form a rectangle.
  const Vec2 a = -pivot * Size() * scale, b = a + Size() * scale;
  return {glm::min(a, b), glm::max(a, b)};
}

void Sprite::BuildMesh(Mesh& mesh) const {
  if (!picture) return;
  const Vec2 whole = Size();
  const float factor = BorderScale(*picture, whole);
  const Vec2 cuts[] = {Vec2(0), picture->lowBorder * factor, whole - picture->highBorder * factor, whole};
  // The factor is left out here: a shrunk border still shows the whole border of the art.
  const Vec2 uvs[] = {Vec2(0), picture->lowBorder / picture->size, 1.0f - picture->highBorder / picture->size,
                      Vec2(1)};
  const auto point = [&](int x, int y) { return (Vec2(cuts[x].x, cuts[y].y) - pivot * whole) * scale; };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // A missing border makes two cuts coincide, and its empty slices are skipped. Art without
      // borders thus gives a single quad.
      if (cuts[x + 1].x <= cuts[x].x || cuts[y + 1].y <= cuts[y].y) continue;
      mesh.AddQuad({point(x, y), point(x + 1, y + 1)}, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void Sprite::Draw(Painter& painter) const {
  Mesh mesh;
  BuildMesh(mesh);
  for (int i = 0; i < GetObject().ComponentCount(); ++i) {
    const Component& component = GetObject().ComponentAt(i);
    const auto* effect = dynamic_cast<const MeshEffect*>(&component);
    if (effect && component.IsEnabled()) effect->ModifyMesh(mesh);
  }
  painter.Draw(mesh, picture, GetColor(), isAdditive);
}

}  // namespace engine
