#include "ui/sprites/progress_sprite.h"

using engine::Mesh;

const ClassTable& ProgressSprite::Class() const {
  static const ClassTable table = Describe<ProgressSprite>("ProgressSprite", Sprite::Class())
                                      .Property("Percent", &ProgressSprite::Percent)
                                      .Property("IsLeftDraw", &ProgressSprite::IsLeftDraw);
  return table;
}

void ProgressSprite::BuildMesh(Mesh& mesh) const {
  if (!GetPicture()) return;
  const float share = percent / 100;
  const Vec2 corner = -pivot * Size();
  const Rect uv = isLeftDraw ? Rect{{0, 0}, {share, 1}} : Rect{{1 - share, 0}, {1, 1}};
  mesh.AddQuad({corner * scale, (corner + Size() * Vec2(share, 1)) * scale}, uv);
}

const ClassTable& SpriteProgress::Class() const {
  static const ClassTable table = Describe<SpriteProgress>("SpriteProgress", Component::Class())
                                      .Property("value", &SpriteProgress::value);
  return table;
}

void SpriteProgress::Start() {
  if (max == min) return;
  shown[eStyle == eSTYLE::eLANDSCAPE ? 0 : 1] = std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

// Each quad's first vertex is its lower left corner, towards which the others move.
void SpriteProgress::ModifyMesh(Mesh& mesh) const {
  if (mesh.uvs.size() != mesh.vertices.size()) return;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const size_t first = i - i % 4;
    mesh.vertices[i] = glm::mix(mesh.vertices[first], mesh.vertices[i], Vec3(shown, 1));
    mesh.uvs[i] = glm::mix(mesh.uvs[first], mesh.uvs[i], shown);
  }
}
