#include "ui/sprites/render_texture_camera.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

using engine::DrawList, engine::Rasterizer, engine::Texture;

const ClassTable& RenderTextureCamera::Class() const {
  static const ClassTable table = Describe<RenderTextureCamera>("RenderTextureCamera", Component::Class());
  return table;
}

void RenderTextureCamera::Awake() {
  if (useFullScreen) {
    width = engine::Screen::Width();
    height = engine::Screen::Height();
  }
  GetObject().GetOrAdd<Camera>().SetEnabled(false);
}

Texture RenderTextureCamera::BuildTexture2D() const {
  if (width <= 0 || height <= 0) return {0, 0};
  return Rasterizer::Capture(DrawList::OfCamera(GetObject().GetOrAdd<Camera>(), {width, height}), clearColor);
}

void RenderTextureCamera::BuildTexture2D(Texture& texture2d) const {
  const Texture picture = BuildTexture2D();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) texture2d.SetPixel(x, y, picture.GetPixel(x, y));
  }
}

void RenderTextureCamera::Clear() const {
  if (width > 0 && height > 0) Rasterizer::Capture(DrawList{.size = {width, height}}, clearColor);
}
