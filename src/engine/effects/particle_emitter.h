#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace engine {

struct Picture;

// Each Vec2 that is called a range holds the lowest and the highest value; a particle draws one between.
struct ParticleStyle {
  // A particle takes one of each, at random.
  std::vector<std::string> sprites;
  std::vector<Color> colors{kWhite};
  // So many at the start, then so many a second for `duration` (negative: for as long as it is enabled).
  int burst = 0;
  float rate = 0;
  float duration = -1;
  Vec2 lifeRange{0.5f, 0.9f};
  // Particles start in a box of this size about the origin.
  Vec2 area{0};
  // Degrees anticlockwise from the right.
  Vec2 directionRange{0, 360};
  Vec2 speedRange{2, 5};
  Vec2 gravity{0};
  // How fast the speed dies away, per second.
  float drag = 0;
  // Of the sprite's natural size, and the factor on that at the end of its life.
  Vec2 scaleRange{0.6f, 1};
  float endScale = 1;
  // Degrees a second, either way; with 0 the particles stay upright.
  float spin = 0;
  // The share of its life after which a particle begins to fade.
  float fadeAfter = 0.5f;
  // Particles stay behind when the emitter moves on.
  bool leavesTrail = false;
  bool isAdditive = false;
};

// Sparks, bubbles and confetti. It plays each time it is enabled.
class ParticleEmitter final : public Renderer {
 public:
  explicit ParticleEmitter(ParticleStyle style);
  const ClassTable& Class() const override;

  // Starts again; particles that are still alive go on.
  void Play();
  void StopEmitting() { isEmitting = false; }

  Rect LocalBounds() const override { return {}; }
  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    const Picture* picture;
    Color color;
    Vec2 position, velocity;
    float scale, angle, spin, life, age = 0;
  };

  void OnEnable() override { Play(); }
  void OnDisable() override { particles.clear(); }
  void Update() override;
  void Emit();

  ParticleStyle style;
  std::vector<const Picture*> pictures;
  std::vector<Particle> particles;
  // Its own source, so that decoration never changes what the game draws by chance.
  Random random;
  bool isEmitting = false;
  float age = 0;
  float owed = 0;
};

}  // namespace engine
