/*
 * Simulates and draws short-lived sprites. Play sets how many particles are owed, and Update moves
 * the living ones, removes the expired, adds to the debt by rate and pays it through Emit. Draw
 * derives size and opacity from each particle's age. Positions are local to the emitter, or in
 * world space when it leaves a trail, and Emit and Draw must agree on which.
 */
#include "engine/effects/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/objects/describe.h"
#include "engine/objects/transform.h"
#include "engine/render/painter.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

Vec2 Turned(Vec2 point, float degrees) {
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle particleStyle) : style(std::move(particleStyle)) {
  for (const std::string& name : style.sprites) {
    // Names the atlas lacks are skipped; if none is found, nothing is emitted.
    if (const Picture* picture = Atlas::Find(name)) pictures.push_back(picture);
  }
}

const ClassTable& ParticleEmitter::Class() const {
  static const ClassTable table = Describe<ParticleEmitter>("ParticleEmitter", Renderer::Class());
  return table;
}

void ParticleEmitter::Play() {
  // Seeds from the old source and the instance id, rather than from a fixed number.
  random = Random(random.Next() + InstanceId());
  isEmitting = true;
  age = 0;
  // The burst waits for the next update, by when the effect has been put in its place.
  owed = static_cast<float>(style.burst);
}

void ParticleEmitter::Update() {
  const float step = Clock::DeltaTime();
  for (Particle& particle : particles) {
    particle.age += step;
    // Exponential decay suits any step length: drag 2 over half a second keeps e^-1, about 0.37,
    // of the speed.
    particle.velocity = (particle.velocity + style.gravity * step) * std::exp(-style.drag * step);
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

  age += step;
  // Fractions add up between updates: rate 30 at 60 updates a second owes half a particle each
  // time, so one appears every second update.
  if (isEmitting && (style.duration < 0 || age <= style.duration)) owed += style.rate * step;
  // Comes after the ageing loop, so new particles are first drawn at age 0. It does not check
  // isEmitting, so a burst still owed goes out after StopEmitting.
  for (; owed >= 1; --owed) Emit();
}

void ParticleEmitter::Emit() {
  if (pictures.empty() || style.colors.empty()) return;
  const auto within = [this](Vec2 range) { return random.Range(range.x, range.y); };
  const auto oneOf = [this](const auto& choices) {
    return choices[random.Below(static_cast<int>(choices.size()))];
  };
  Particle particle{oneOf(pictures), oneOf(style.colors)};
  particle.position = style.area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
  // Fixes the start in the world, so later moves of the emitter don't drag it along. The velocity
  // is not converted and follows the world's axes.
  if (style.leavesTrail) particle.position = Vec2(GetTransform().ToWorld(Vec3(particle.position, 0)));
  const float speed = within(style.speedRange);
  particle.velocity = Turned({speed, 0}, within(style.directionRange));
  particle.scale = within(style.scaleRange);
  particle.angle = style.spin == 0 ? 0 : within({0, 360});
  particle.spin = within({-style.spin, style.spin});
  particle.life = within(style.lifeRange);
  particles.push_back(particle);
}

void ParticleEmitter::Draw(Painter& painter) const {
  if (style.leavesTrail) painter.UseWorldSpace();
  for (const Particle& particle : particles) {
    const float share = particle.life > 0 ? particle.age / particle.life : 1;
    // With fadeAfter 0.5, a share of 0.75 gives alpha 0.5. When fadeAfter is 1, the first branch
    // is taken and nothing is divided by 0.
    const float alpha = share <= style.fadeAfter ? 1 : (1 - share) / (1 - style.fadeAfter);
    Mesh quad;
    quad.AddQuad(Rect::Around(
        Vec2(0), particle.picture->size * particle.scale * glm::mix(1.0f, style.endScale, share)));
    for (Vec3& corner : quad.vertices)
      corner = Vec3(particle.position + Turned(Vec2(corner), particle.angle), 0);
    painter.Draw(quad, particle.picture, GetColor() * particle.color * kWhite.WithAlpha(alpha),
                 style.isAdditive);
  }
}

}  // namespace engine
