#pragma once

#include "engine/render/sprite.h"
#include "ui/sprites/sprite_geom_gen.h"

// A sprite cut into nine by borders of its own, whatever its art says, whose middle is stretched or tiled.
// A collider on its object follows its dimensions and its anchor.
class SlicedSprite final : public Sprite {
 public:
  explicit SlicedSprite(std::string_view name = {});
  const ClassTable& Class() const override;

  // In pixels of the art.
  Vec2 Dimensions() const;
  void SetDimensions(Vec2 pixels);
  void SetAnchor(SpriteAnchor anchor);

  bool IsTiled() const { return isTiled; }
  void SetIsTiled(bool value);
  // With tiling: grows until no tile is cut.
  bool IsFit() const { return isFit; }
  void SetIsFit(bool value);

  Rect LocalBounds() const override;
  void BuildMesh(engine::Mesh& mesh) const override;

  bool borderOnly = false;
  // As shares of the picture.
  float borderTop = 0.2f, borderBottom = 0.2f, borderLeft = 0.2f, borderRight = 0.2f;

 private:
  Rect Build(engine::Mesh& mesh) const;
  // The mesh and its colours are built at each draw; only the collider keeps a size of its own.
  void Rebuild(bool& mode, bool value);
  void UpdateCollider();

  bool isTiled = false;
  bool isFit = false;
};

// Makes the plain sprite on its object a 4 x 4 grid whose border bands keep their size in the world at the
// scale that the object has when it starts.
class SpriteExpand final : public Component, public engine::MeshEffect {
 public:
  const ClassTable& Class() const override;
  void ModifyMesh(engine::Mesh& mesh) const override;

  // The inner part of the quad, and the part of the picture that is used; both as shares.
  Rect marginRate{{0.1f, 0.1f}, {0.9f, 0.9f}};
  Rect uvRate{{0, 0}, {1, 1}};

 private:
  void Start() override { startScale = glm::abs(Vec2(GetTransform().LocalScale())); }

  std::optional<Vec2> startScale;
};

// Marks a sprite whose picture depends on the language.
class LocaleSprite final : public Sprite {
 public:
  using Sprite::Sprite;
  const ClassTable& Class() const override;
};
