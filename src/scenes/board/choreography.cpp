/*
 * Turns functions from time to Pose into clips that an animator can play. Move, Cue and Ripple
 * each add a track, a closure that sets one object for a given time; Clip bundles the tracks and
 * PlayOn hangs the bundle on a node. Tracks refer to their objects directly, so those must live as
 * long as the clip. PopIn and the particle styles are the shared building blocks on top.
 */
#include "scenes/board/choreography.h"

#include "engine/render/opacity.h"

namespace board_layout {

// The node's place, size and angle are read now and each pose is applied to them, so finish
// placing it before this call. A node built at x = -34 with a pose of at.x = 19.5 stands at -14.5.
// Poses are not added up: of two moves for one node, the later overwrites the earlier.
Choreography& Choreography::Move(const kit::Node& node, std::function<Pose(float)> pose) {
  Transform& place = node.GetObject().GetTransform();
  auto& opacity = node.GetObject().GetOrAdd<engine::Opacity>();
  tracks.push_back([&place, &opacity, pose = std::move(pose), home = Vec2(place.LocalPosition()),
                    size = place.LocalScale(), angle = place.LocalEulerAngles().z](float time) {
    const Pose now = pose(time);
    place.SetLocalXY(home + now.at);
    // Dividing the height by the squash keeps the area the same, so the squash must never be 0.
    place.SetLocalScale(size * Vec3(now.scale * now.squash, now.scale / now.squash, 1));
    place.SetLocalEulerAngles({0, 0, angle + now.angle});
    opacity.alpha = now.alpha;
  });
  return *this;
}

// The node is hidden right away. Each run from the beginning switches it off again until the start
// time, which lets its particles go off anew.
Choreography& Choreography::Cue(const kit::Node& node, float start) {
  tracks.push_back(
      [&object = node.Hidden().GetObject(), start](float time) { object.SetActive(time >= start); });
  return *this;
}

// Scale 0 keeps it out of sight up to the start, alpha 0 after the end.
Choreography& Choreography::Ripple(const kit::Node& node, float start, float duration) {
  return Move(node, [start, end = start + duration](float t) {
    return Pose{.scale = Sample(t, {{start, 0}, {end, 1, Ease::OutCubic}}),
                .alpha = Sample(t, {{start, 1}, {end, 0, Ease::InQuad}})};
  });
}

// The clip holds its own copy of the tracks, so the Choreography may be a temporary, and moves
// added afterwards don't reach the clip.
engine::AnimationClip Choreography::Clip(std::string name, float length) const {
  return {std::move(name), length, [all = tracks](float time) {
            for (const auto& track : all) track(time);
          }};
}

engine::Animator& Choreography::PlayOn(const kit::Node& node, float length) const {
  return node.Add<engine::Animator>().AddDefaultClip(Clip("show", length));
}

kit::Node AddParticles(const kit::Node& parent, std::string name, ParticleStyle style, Vec2 at) {
  const kit::Node emitter = parent.Group(std::move(name), at);
  emitter.Add<engine::ParticleEmitter>(std::move(style));
  return emitter;
}

// Speeds run from half the given one up to it. A count of 0 gives no burst, for callers that set a
// rate instead.
ParticleStyle Sparkles(int count, float speed) {
  return {.sprites = {"fx_sparkle", "fx_star"},
          .colors = {kWhite, kit::kGold, Color::Hex(0xffc933)},
          .burst = count,
          .lifeRange = {0.4f, 0.75f},
          .speedRange = {speed * 0.5f, speed},
          .drag = 3,
          .scaleRange = {0.35f, 0.65f},
          .endScale = 0.2f,
          .spin = 200};
}

// Gravity points upwards here, so the bubbles rise.
ParticleStyle Bubbles(int count, Vec2 area) {
  return {.sprites = {"fx_bubble"},
          .burst = count,
          .lifeRange = {0.6f, 1.1f},
          .area = area,
          .speedRange = {1, 4},
          .gravity = {0, 7},
          .drag = 1.5f,
          .scaleRange = {0.15f, 0.45f}};
}

ParticleStyle Debris(std::vector<std::string> sprites, int count, Vec2 area) {
  return {.sprites = std::move(sprites),
          .burst = count,
          .lifeRange = {0.7f, 1.15f},
          .area = area,
          .directionRange = {10, 170},
          .speedRange = {4, 10},
          .gravity = {0, -17},
          .drag = 1.2f,
          .spin = 380,
          .fadeAfter = 0.65f};
}

// Gives the node an animator that writes its scale and opacity, so don't move the same node in
// another clip; animate a parent or child instead. Above 1 it shrinks into place, below 1 it
// grows.
void PopIn(const kit::Node& node, float fromScale) {
  constexpr float kLength = 0.35f;
  const auto pose = [fromScale](float t) {
    return Pose{.scale = Sample(t, {{0, fromScale}, {kLength, 1, Ease::OutBack}}),
                .alpha = Sample(t, {{0, 0}, {0.1f, 1}})};
  };
  Choreography().Move(node, pose).PlayOn(node, kLength);
}

}  // namespace board_layout
