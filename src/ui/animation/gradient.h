#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh.h"

namespace TNCommon {

// Shades the sprite on its object from a bottom colour to a top colour.
class Gradient final : public Component, public engine::MeshEffect {
 public:
  const ClassTable& Class() const override;
  // A mesh without height takes the bottom colour.
  void ModifyMesh(engine::Mesh& mesh) const override;

  Color topColor = kWhite;
  Color bottomColor = kBlack;
};

}  // namespace TNCommon
