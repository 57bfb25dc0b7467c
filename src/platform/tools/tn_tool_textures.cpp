// The texture operations of TNCommon::TNTool.

#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "platform/diagnostics/debugger.h"
#include "platform/ext/node_ext.h"
#include "platform/tools/tn_tool.h"

namespace TNCommon {
namespace {

using engine::Texture;

// Scales to the nearest pixel.
void CopyInto(Texture& target, glm::ivec2 corner, glm::ivec2 cell, const Texture& source) {
  // The division rounds down, so a source 4 wide in a cell 8 wide is read at 0, 0, 1, 1, 2, 2, 3,
  // 3 and never past its edge. A cell with no width or height copies nothing and divides by
  // nothing.
  for (int y = 0; y < cell.y; ++y) {
    for (int x = 0; x < cell.x; ++x) {
      target.SetPixel(corner.x + x, corner.y + y,
                      source.GetPixel(x * source.Width() / cell.x, y * source.Height() / cell.y));
    }
  }
}

}  // namespace

std::shared_ptr<Texture> TNTool::CreateDummyTexture(int width, int height, Color color) {
  return std::make_shared<Texture>(width, height, color);
}

engine::MeshRenderer& TNTool::MakeGUITexture(engine::TexturePtr texture, float screenScaleHeight) {
  const Vec2 view = engine::Screen::ViewSize();
  const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  const Vec2 size = Vec2(aspect, 1) * view.y * screenScaleHeight;

  auto& element = Tarnwick::NodeExt::CreateTemporaryNodeWithComponent<engine::MeshRenderer>();
  element.mesh.AddQuad(Rect::Around({}, Vec2(1)));
  // The texture is moved away here, so its proportions have to be read before.
  element.picture.texture = std::move(texture);
  element.GetTransform().SetLocalScale({size, 1});
  // The quad is centred on its node. For a view of 16 by 9 and a size of 4 by 3 the centre goes to
  // (-6, -3), which puts the left edge at -8 and the lower one at -4.5.
  element.GetTransform().SetLocalXY((size - view) / 2.0f);
  return element;
}

void TNTool::MergeTexture2D(Texture* target, const std::vector<engine::TexturePtr>& textures, int xCount,
                            int yCount) {
  if (!Debugger::Assert(target && xCount > 0 && yCount > 0)) return;
  const glm::ivec2 cell{target->Width() / xCount, target->Height() / yCount};
  // Slots without a texture and the remainder of the division keep this blank pixel: 100 pixels in
  // 3 columns make cells of 33 and leave one over.
  std::ranges::fill(target->EditPixels(), engine::Pixel{});
  for (int i = 0; i < std::min(xCount * yCount, static_cast<int>(textures.size())); ++i) {
    // Textures count from the top but pixel rows from the bottom, hence the flip. In a grid of 3
    // by 2, texture 4 lands in column 1 of the bottom row.
    if (textures[i])
      CopyInto(*target, cell * glm::ivec2(i % xCount, yCount - 1 - i / xCount), cell, *textures[i]);
  }
}

void TNTool::ConvertToNonTransparent(Texture* texture) {
  if (!Debugger::Assert(texture != nullptr)) return;
  for (engine::Pixel& pixel : texture->EditPixels()) pixel.a = 255;
}

}  // namespace TNCommon
