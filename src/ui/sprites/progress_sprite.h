#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite.h"

// A sprite that covers only the left part of its area, with its picture cut rather than squeezed.
class ProgressSprite final : public Sprite {
 public:
  using Sprite::Sprite;
  const ClassTable& Class() const override;

  float Percent() const { return percent; }
  void SetPercent(float value) { percent = value; }
  // Whether the left end of the picture shows; otherwise the picture slides in from the left.
  bool IsLeftDraw() const { return isLeftDraw; }
  void SetIsLeftDraw(bool value) { isLeftDraw = value; }

  void BuildMesh(engine::Mesh& mesh) const override;

 private:
  float percent = 0;
  bool isLeftDraw = false;
};

// Cuts every quad of the sprite on its object at the level that `value` has when it starts.
class SpriteProgress final : public Component, public engine::MeshEffect {
 public:
  enum class eSTYLE { eLANDSCAPE, ePORTRATE };

  const ClassTable& Class() const override;
  void ModifyMesh(engine::Mesh& mesh) const override;

  eSTYLE eStyle = eSTYLE::eLANDSCAPE;
  float min = 0, max = 10, value = 10;

 private:
  void Start() override;

  Vec2 shown{1};
};
