#include "ui/sprites/sliced_sprite.h"

#include "engine/input/box_collider.h"
#include "engine/render/screen.h"

using engine::Mesh, engine::Screen;

SlicedSprite::SlicedSprite(std::string_view name) : Sprite(name, Vec2(50) / Screen::kArtPixelsPerUnit) {
  pivot = PivotOf(SpriteAnchor::LowerLeft);
}

const ClassTable& SlicedSprite::Class() const {
  static const ClassTable table = Describe<SlicedSprite>("SlicedSprite", Sprite::Class())
                                      .Message("SetDimensions", &SlicedSprite::SetDimensions)
                                      .Property("dimensions", &SlicedSprite::Dimensions)
                                      .Property("IsTiled", &SlicedSprite::IsTiled)
                                      .Property("IsFit", &SlicedSprite::IsFit);
  return table;
}

Vec2 SlicedSprite::Dimensions() const { return Size() * Screen::kArtPixelsPerUnit; }

void SlicedSprite::SetDimensions(Vec2 pixels) {
  SetSize(pixels / Screen::kArtPixelsPerUnit);
  UpdateCollider();
}

void SlicedSprite::SetAnchor(SpriteAnchor anchor) {
  pivot = PivotOf(anchor);
  UpdateCollider();
}

void SlicedSprite::SetIsTiled(bool value) { Rebuild(isTiled, value); }

void SlicedSprite::SetIsFit(bool value) { Rebuild(isFit, value); }

void SlicedSprite::Rebuild(bool& mode, bool value) {
  if (std::exchange(mode, value) != value) UpdateCollider();
}

void SlicedSprite::UpdateCollider() {
  BoxCollider* collider = GetObject().Get<BoxCollider>();
  if (!collider) return;
  const Rect bounds = LocalBounds();
  collider->center = {bounds.Center(), collider->center.z};
  collider->size = {bounds.Size(), collider->size.z};
}

Rect SlicedSprite::LocalBounds() const {
  Mesh mesh;
  return Build(mesh);
}

void SlicedSprite::BuildMesh(Mesh& mesh) const { Build(mesh); }

Rect SlicedSprite::Build(Mesh& mesh) const {
  const SpriteDefinition sprite{Vec2(1 / Screen::kArtPixelsPerUnit), NaturalSize(), NaturalSize()};
  const Slicing slicing{Dimensions(), {borderLeft, borderBottom}, {borderRight, borderTop}, isTiled,
                        isFit,        isTiled || !borderOnly};
  mesh.triangles.resize(SpriteGeomGen::GetTileSlicedSpriteGeomDesc(sprite, slicing).indices);
  SpriteGeomGen::SetTileSlicedSpriteIndices(mesh.triangles, 0, sprite);
  return SpriteGeomGen::SetTileSlicedSpriteGeom(mesh.vertices, mesh.uvs, sprite, slicing, scale, pivot);
}

const ClassTable& SpriteExpand::Class() const {
  static const ClassTable table = Describe<SpriteExpand>("SpriteExpand", Component::Class());
  return table;
}

void SpriteExpand::ModifyMesh(Mesh& mesh) const {
  if (!startScale || mesh.vertices.empty()) return;
  const Rect quad = mesh.Bounds();
  mesh = {};
  if (startScale->x == 0 || startScale->y == 0) return;

  const auto lines = [this](const Rect& whole, Vec2 scale) {
    return std::array{whole.min, whole.min + whole.Size() * marginRate.min / scale,
                      whole.max - whole.Size() * (1.0f - marginRate.max) / scale, whole.max};
  };
  const std::array places = lines(quad, *startScale), uvs = lines(uvRate, Vec2(1));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      mesh.vertices.emplace_back(places[column].x, places[row].y, 0);
      mesh.uvs.emplace_back(uvs[column].x, uvs[row].y);
      const int v = 4 * row + column;
      if (row < 3 && column < 3)
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 4, v + 5, v, v + 5, v + 1});
    }
  }
}

const ClassTable& LocaleSprite::Class() const {
  static const ClassTable table = Describe<LocaleSprite>("LocaleSprite", Sprite::Class());
  return table;
}
