// The bursts over a special card. Each is centred on its card and plays by itself.

#include "board/effects/card_effects.h"
#include "core/pool/tn_recycler.h"
#include "engine/objects/templates.h"
#include "scenes/board/board_templates.h"
#include "scenes/board/choreography.h"

using namespace kit;

namespace board_layout {
namespace {

// Most overlays sit on the lower half of their card.
constexpr Vec2 kFoot{0, -1.1f};

// The streak that the sweeping card leaves.
void AddSlash(const Node& stage, Choreography& moves) {
  // Runs from x 1 to -2 in 0.3 s, slowing towards the end, and fades over the last 0.2 s, so
  // nothing is left when it stops. The three cutting effects share it.
  moves.Move(stage.Image("slash", "fx_trail", {0, -0.4f}).Sized({6, 0.7f}).Mirrored(), [](float t) {
    return Pose{.at = {Sample(t, {{0, 1}, {0.3f, -2, Ease::OutQuad}}), 0},
                .alpha = Sample(t, {{0.1f, 1}, {0.3f, 0}})};
  });
}

void CutSeaweed(const Node& stage, Choreography& moves) {
  AddParticles(stage, "fronds", Debris({"fx_frond"}, 5, {2.6f, 1.5f}), {0, -0.5f});
  AddParticles(stage, "leaves", Debris({"fx_leaf"}, 12, kCardSize));
  AddParticles(stage, "bubbles", Bubbles(7, kCardSize));
  AddSlash(stage, moves);
}

void CutMoss(const Node& stage, Choreography& moves) {
  AddParticles(stage, "bits", Debris({"fx_moss_bit"}, 16, {2.6f, 1.5f}), kFoot);
  // A throw to the left under gravity: y = 11t - 13t * t peaks near 0.42 s at about 2.3, is back
  // at 0 near 0.85 s and falls on below the start. The fade from 0.8 to 1.1 s covers that last
  // drop.
  moves.Move(stage.Image("ball", "fx_moss_ball", kFoot), [](float t) {
    return Pose{.at = {-4 * t, 11 * t - 13 * t * t},
                .scale = Sample(t, {{0, 1}, {0.3f, 1.4f}}),
                .angle = 320 * t,
                .alpha = Sample(t, {{0.8f, 1}, {1.1f, 0}})};
  });
  AddSlash(stage, moves);
}

void CutNet(const Node& stage, Choreography& moves) {
  ParticleStyle bits = Debris({"fx_net_bit"}, 9, {2.6f, 1.2f});
  // The longest-lived bit is gone at 0.48 s, just before the fish vanishes at 0.5 s.
  bits.lifeRange = {0.35f, 0.48f};
  AddParticles(stage, "bits", bits, kFoot);
  // The sine turns the fish 14 degrees to either side about six times a second, which gives three
  // wriggles in its 0.5 s, on top of a steady turn that reaches 35 degrees.
  moves.Move(stage.Image("fish", "fx_fish", kFoot), [](float t) {
    return Pose{.at = Vec2(4, 4.5f) * Sample(t, {{0, 0}, {0.5f, 1, Ease::InSine}}),
                .scale = Sample(t, {{0, 0.9f}, {0.2f, 1.5f}}),
                .angle = 70 * t + 14 * std::sin(38 * t),
                .alpha = Sample(t, {{0.38f, 1}, {0.5f, 0}})};
  });
  AddSlash(stage, moves);
}

// The card takes its new value under the flash.
void Rainbow(const Node& stage, Choreography& moves) {
  // The flash at its most opaque, the ring at its smallest and the start of the sparkles meet
  // here. It must stay between 0.1 and 0.65 s, the neighbouring keys of the flash, or those keys
  // are out of order.
  constexpr float kChange = 0.4f;
  moves.Move(stage.Image("flash", "card_white"),
             [](float t) { return Pose{.alpha = Sample(t, {{0.1f, 0}, {kChange, 1}, {0.65f, 0}})}; });
  moves.Move(stage.Image("ring", "fx_rainbow_ring"), [](float t) {
    return Pose{
        .scale = Sample(t, {{0, 1.5f}, {kChange, 0.45f, Ease::InQuad}, {0.85f, 1.6f, Ease::OutCubic}}),
        .alpha = Sample(t, {{0, 0}, {0.15f, 1}, {0.5f, 1}, {0.85f, 0}})};
  });
  ParticleStyle sparkles = Sparkles(22, 13);
  sparkles.colors = {Color::Hex(0xff6b6b), Color::Hex(0xffd93b), Color::Hex(0x6be36b), Color::Hex(0x6bd0ff),
                     Color::Hex(0xc58bff)};
  moves.Cue(AddParticles(stage, "sparkles", sparkles), kChange);
}

void BubblePang(const Node& stage, Choreography& moves) {
  moves.Ripple(stage.Image("ring", "fx_ring").Scaled(1.4f), 0, 0.4f);
  moves.Ripple(stage.Image("pop", "fx_pop").Scaled(1.8f), 0, 0.45f);
  AddParticles(stage, "drops", Debris({"fx_water_drop"}, 9, kCardSize));
  AddParticles(stage, "bubbles", Bubbles(14, kCardSize));
}

void OctopusFlees(const Node& stage, Choreography& moves) {
  moves.Ripple(stage.Image("splat", "fx_ink_splat", kFoot).Scaled(1.3f), 0, 0.7f);
  AddParticles(stage, "drops", Debris({"fx_ink_drop"}, 8, {1.5f, 1}), kFoot);
  moves.Move(stage.Image("octopus", "fx_octopus", kFoot), [](float t) {
    // Two strokes: up to 3 by 0.5 s, slowing there, then on to 8 by 1.1 s. The squash swings from
    // 1.2 to 0.8 as the second one starts, and the fade begins at 0.7 s, when the splat's ripple
    // ends.
    return Pose{.at = {0, Sample(t, {{0.1f, 0}, {0.5f, 3, Ease::OutQuad}, {1.1f, 8, Ease::OutQuad}})},
                .squash = Sample(t, {{0, 1.25f}, {0.2f, 0.8f}, {0.5f, 1.2f}, {0.7f, 0.8f}, {1.1f, 1}}),
                .alpha = Sample(t, {{0.7f, 1}, {1.1f, 0}})};
  });
}

void Shatter(const Node& stage, Choreography& moves) {
  moves.Ripple(stage.Image("pop", "fx_pop").Scaled(1.7f), 0, 0.35f);
  ParticleStyle shards = Debris({"fx_shard"}, 26, kCardSize);
  shards.scaleRange = {0.7f, 1.5f};
  AddParticles(stage, "shards", shards);
}

// The card is mostly face down, and would not show that the booster has done anything.
void BombPlanted(const Node& stage, Choreography& moves) {
  // The bomb has shrunk to nothing at this moment, and the ring spreads from then on. It has to
  // stay later than the 0.5 s up to which the bomb holds its size.
  constexpr float kSinks = 0.75f;
  moves.Move(stage.Icon("bomb", "icon_item_bomb_big", {}, 3.2f), [](float t) {
    return Pose{.scale = Sample(t, {{0, 0}, {0.3f, 1, Ease::OutBack}, {0.5f, 1}, {kSinks, 0, Ease::InBack}})};
  });
  moves.Ripple(stage.Image("ring", "fx_ring").Scaled(1.4f), kSinks, 0.45f);
  // At 0.65 s, while the bomb is still shrinking, so that no empty moment comes between the two.
  moves.Cue(AddParticles(stage, "sparks", Sparkles(14, 10)), kSinks - 0.1f);
}

void Blast(const Node& stage, Choreography& moves) {
  AddParticles(stage, "smoke",
               {.sprites = {"fx_smoke"},
                .burst = 11,
                .lifeRange = {0.7f, 1.1f},
                .speedRange = {7, 13},
                .gravity = {0, 4},
                .drag = 3.5f,
                .endScale = 1.4f,
                .spin = 60,
                .fadeAfter = 0.2f});
  moves.Ripple(stage.Image("shock", "fx_ring").Scaled(3.4f), 0, 0.55f);
  // Near full size comes fast, 1.5 by 0.16 s, and the picture is gone at 0.45 s. The shock ring
  // goes on to 0.55 s and the smoke up to 1.1 s, so the burst thins out in stages.
  moves.Move(stage.Image("blast", "fx_blast"), [](float t) {
    return Pose{.scale = Sample(t, {{0, 0.5f}, {0.16f, 1.5f, Ease::OutBack}, {0.45f, 1.7f}}),
                .angle = 30 * t,
                .alpha = Sample(t, {{0.22f, 1}, {0.45f, 0}})};
  });
  AddParticles(stage, "shards", Debris({"fx_shard"}, 14, kCardSize));
  AddParticles(stage, "sparks", Sparkles(20, 26));
}

void Register(const CardEffect& effect, void (*build)(const Node& stage, Choreography& moves)) {
  // Both are captured by copy, because the template may be built long after Register has returned.
  engine::Templates::Register(effect.item, [effect, build](Object& root) {
    root.Add<TNRecycler>();
    const Node stage = Node(root).Group("stage").AtDepth(-4);
    Choreography moves;
    build(stage, moves);
    moves.PlayOn(stage, effect.duration);
  });
}

}  // namespace

void RegisterAbilityEffects() {
  Register(card_effect::kCutSeaweed, CutSeaweed);
  Register(card_effect::kCutMoss, CutMoss);
  Register(card_effect::kCutNet, CutNet);
  Register(card_effect::kRainbow, Rainbow);
  Register(card_effect::kBubblePang, BubblePang);
  Register(card_effect::kOctopusFlees, OctopusFlees);
  Register(card_effect::kShatter, Shatter);
  Register(card_effect::kBombPlanted, BombPlanted);
  Register(card_effect::kBlast, Blast);
}

}  // namespace board_layout
