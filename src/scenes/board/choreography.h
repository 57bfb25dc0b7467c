#pragma once

#include "engine/effects/animator.h"
#include "engine/effects/particle_emitter.h"
#include "scenes/kit/kit.h"

// What the board's templates are animated with.
namespace board_layout {

using engine::ParticleStyle, engine::Sample;

inline constexpr Vec2 kCardSize{100 / 36.0f, 144 / 36.0f};

// An object at one moment of a clip, relative to how it was built.
struct Pose {
  Vec2 at{0};
  float scale = 1;
  // Wider by this factor, and lower by as much.
  float squash = 1;
  float angle = 0;
  float alpha = 1;
};

// The moves of several objects, put together into one clip.
class Choreography {
 public:
  Choreography& Move(const kit::Node& node, std::function<Pose(float time)> pose);
  // The object is active from that time on, which sets off its particles.
  Choreography& Cue(const kit::Node& node, float start);
  // It swells from nothing and fades, like a ripple.
  Choreography& Ripple(const kit::Node& node, float start, float duration);

  engine::AnimationClip Clip(std::string name, float length) const;
  // Plays whenever the node is shown.
  engine::Animator& PlayOn(const kit::Node& node, float length) const;

 private:
  std::vector<std::function<void(float)>> tracks;
};

kit::Node AddParticles(const kit::Node& parent, std::string name, ParticleStyle style, Vec2 at = {});

// Particles that several effects share.
ParticleStyle Sparkles(int count, float speed);
ParticleStyle Bubbles(int count, Vec2 area);
// Pieces that are flung upwards, tumble and sink.
ParticleStyle Debris(std::vector<std::string> sprites, int count, Vec2 area);

// The node springs up from that scale whenever it is shown.
void PopIn(const kit::Node& node, float fromScale);

}  // namespace board_layout
