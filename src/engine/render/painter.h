#pragma once

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {

// What a renderer draws with: it puts triangles of the renderer's space into a draw list.
class Painter {
 public:
  // `view` is the part of the world that fills the list's size.
  Painter(DrawList& list, const Rect& view, const Mat4& localToWorld, float alpha,
          std::optional<Rect> worldClip);

  // A null picture, or one without a texture, draws plain colour.
  void Draw(const Mesh& mesh, const Picture* picture, Color color, bool isAdditive = false);

  // From here on, positions are in the world.
  void UseWorldSpace() { localToWorld = Mat4(1); }
  const Rect& View() const { return view; }
  float PixelsPerWorldUnit() const { return list.size.y / view.Height(); }
  // The nearest point that lies on a pixel corner, for a renderer that is neither turned nor scaled;
  // for any other, the point itself.
  Vec2 SnapToPixel(Vec2 local) const;

 private:
  Vec2 WorldToPixel(Vec2 world) const;
  Vec2 ToPixel(Vec3 local) const { return WorldToPixel(Vec2(localToWorld * Vec4(local, 1))); }
  DrawList::Batch& BatchFor(const Picture* picture, bool isAdditive);

  DrawList& list;
  Rect view;
  Mat4 localToWorld;
  float alpha;
  std::optional<Rect> clip;
};

}  // namespace engine
