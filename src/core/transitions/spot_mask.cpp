/*
 * Builds the cover anew at each draw from the spot's rim in world space, so the hole follows the
 * place, turn and scale of the spot.
 */
#include "core/transitions/spot_mask.h"

#include "engine/render/painter.h"

// Every edge of the spot's rim casts a black band outwards, beyond the view.
void SpotMask::Draw(engine::Painter& painter) const {
  if (!spot || spot->mesh.vertices.size() < 2) return;
  const Transform& place = spot->GetTransform();
  const float reach = glm::length(painter.View().Size());
  const int rimCount = static_cast<int>(spot->mesh.vertices.size()) - 1;

  engine::Mesh bands;
  for (int i = 0; i < rimCount; ++i) {
    const Vec3 corner = spot->mesh.vertices[i + 1];
    bands.vertices.push_back(place.ToWorld(corner));
    // The outward step leaves out the spot's scale. At scale 0 the corners meet in one point, yet
    // the bands still reach out and close the view.
    bands.vertices.push_back(place.ToWorld(corner) + place.Rotation() * glm::normalize(corner) * reach);
    const int inner = 2 * i;
    const int nextInner = 2 * ((i + 1) % rimCount);
    bands.triangles.insert(bands.triangles.end(),
                           {inner, inner + 1, nextInner, nextInner, inner + 1, nextInner + 1});
  }
  painter.UseWorldSpace();
  painter.Draw(bands, nullptr, GetColor());
}
