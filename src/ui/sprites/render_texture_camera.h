#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

// Makes the camera on its object draw only on request, and into a texture.
class RenderTextureCamera final : public Component {
 public:
  const ClassTable& Class() const override;

  // A size without area gives an empty texture.
  engine::Texture BuildTexture2D() const;
  // Into the lower left corner of the given texture, as far as it fits.
  void BuildTexture2D(engine::Texture& texture2d) const;
  // Draws the clear colour alone.
  void Clear() const;

  bool useFullScreen = false;
  int width = 256, height = 256;
  Color clearColor = kBlack.WithAlpha(0);

 private:
  void Awake() override;
};
