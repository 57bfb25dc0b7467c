// The hammer, the wave and the ribbon of a booster.

#include "board/effects/item_hammer.h"
#include "board/effects/item_use_effect.h"
#include "board/effects/item_wave.h"
#include "engine/objects/templates.h"
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "engine/text/label.h"
#include "scenes/board/board_templates.h"
#include "scenes/board/choreography.h"

using namespace kit;

namespace board_layout {
namespace {

// One hard blow, and the crack spreads until the card gives way.
void BuildHammer(Object& root) {
  // The strike is mixed with fixed times below. It has to lie between 0.2 and 0.38 for the swing's
  // keys to stay in order, and the end has to come after 0.95.
  constexpr float kStrike = ItemHammer::kStrikeTime, kEnd = ItemHammer::kDuration;
  const Node stage(root);
  Choreography moves;
  // The crack jumps to 0.6 within 0.06 s of the blow, waits until 0.7, then spreads to 0.95. The
  // chips at 0.72 fly during that second step.
  moves.Move(stage.Image("crack", "fx_crack"), [](float t) {
    return Pose{.scale = Sample(t, {{kStrike, 0}, {kStrike + 0.06f, 0.6f}, {0.7f, 0.6f}, {0.8f, 0.95f}})};
  });
  moves.Move(stage.Image("glow", "glow").Sized({6, 7}),
             [](float t) { return Pose{.alpha = Sample(t, {{0.85f, 0}, {kEnd, 1, Ease::InQuad}})}; });
  moves.Ripple(stage.Image("pop", "fx_pop").Scaled(1.6f).Tinted(kGold), kStrike, 0.35f);
  moves.Cue(AddParticles(stage, "stars", Sparkles(14, 14)), kStrike);
  moves.Cue(AddParticles(stage, "chips", Debris({"fx_shard"}, 6, {1, 1})), 0.72f);

  // It swings about its grip, to the left of the card.
  const Node grip = stage.Group("grip", {-3.5f, 0.9f});
  // Set off from the grip, so that turning the grip swings the hammer in an arc. Its centre goes
  // from about (-3.9, 3.4) at 45 degrees to (-1, 1.5) at -42, right over the card.
  grip.Image("hammer", "fx_hammer", {1.5f, 2.1f});
  moves.Move(grip, [](float t) {
    return Pose{
        .scale = Sample(t, {{0, 0.4f}, {0.15f, 1, Ease::OutBack}}),
        .angle = Sample(t, {{0, 0}, {0.2f, 45}, {kStrike, -42, Ease::InCubic}, {0.38f, -42}, {0.7f, 5}}),
        .alpha = Sample(t, {{0, 0}, {0.08f, 1}, {0.7f, 1}, {0.95f, 0}})};
  });
  // This is no default clip: the hammer is played by its trigger, not by being shown.
  root.Add<ItemHammer>().animator =
      root.Add<engine::Animator>().AddClip(moves.Clip(ItemHammer::kTrigger, kEnd));
}

// The crest keeps pace with the cards that turn under it; a lower wave follows.
void BuildWave(Object& root) {
  // The end must lie beyond 2.5, the last fixed key of the waves below.
  constexpr float kEnd = ItemWave::kDuration, kSpeed = 19.5f;
  root.Add<ItemWave>();
  // In front of the cards, even those that fly at about -10.
  const Node stage = Node(root).Group("stage").AtDepth(-14);
  const Node water = stage.Group("water");
  water.Add<engine::Veil>(Color::Hex(0x39b8f0).WithAlpha(0.3f));
  Choreography moves;
  moves.Move(water,
             [](float t) { return Pose{.alpha = Sample(t, {{0, 0}, {0.5f, 1}, {2.2f, 1}, {kEnd, 0}})}; });

  ParticleStyle wake = Bubbles(0, {5, 16});
  wake.rate = 60;
  wake.duration = 2.1f;
  wake.lifeRange = {0.5f, 0.85f};
  wake.scaleRange = {0.2f, 0.7f};
  wake.leavesTrail = true;
  // At 19.5 a second, the leading wave gets from -26 to 22.75 by 2.5 s, when both begin to fade;
  // the lower one, 8 behind it, gets to 14.75.
  for (const auto& [at, size] : {std::pair(Vec2(-34, -5), 0.8f), std::pair(Vec2(-26, -1.2f), 1.25f)}) {
    // The heights count from the view's lower edge, so both waves are rooted below it on a screen
    // of any height.
    const Node wave = stage.Pinned(Edge::BOTTOM).Group("wave", at);
    // Only the crest is scaled, so the wake is alike for both waves.
    wave.Image("crest", "fx_wave").Scaled(size);
    AddParticles(wave, "wake", wake, {-4, 0});
    moves.Move(wave, [size](float t) {
      // The bigger wave bobs more slowly: 5 / 1.25 = 4 radians a second against 5 / 0.8 = 6.25.
      return Pose{.at = {kSpeed * t, 0.6f * std::sin(5 * t / size)},
                  .alpha = Sample(t, {{0, 0}, {0.2f, 0.92f}, {2.5f, 0.92f}, {kEnd, 0}})};
    });
  }
  moves.PlayOn(stage, kEnd);
}

// The effect hurries its animator's entrance, so the exit keeps a clock of its own.
void BuildBoosterRibbon(Object& root) {
  constexpr float kLength = 1.5f;
  auto& effect = root.Add<ItemUseEffect>();
  const Node stage = Node(root).Group("stage");
  // The veil is inside the stage, so it fades in and out along with the prize and the ribbon.
  stage.Group("veil").Add<engine::Veil>(kVeil.WithAlpha(0.45f));
  const Node prize = stage.Group("prize", {0, 2.6f});
  prize.Rays("rays", {}, 13);
  // The icon and the ribbon's text are left blank here and handed to the effect, to be filled for
  // the booster in use.
  effect.itemIcon = prize.Image("icon", "");
  AddParticles(prize, "sparkles", Sparkles(22, 20));
  const Node ribbon = stage.Ribbon("ribbon", {}, {0, -2.2f}, 20);
  effect.itemName = ribbon;

  Choreography entrance;
  entrance.Move(prize,
                [](float t) { return Pose{.scale = Sample(t, {{0.1f, 0}, {0.65f, 1, Ease::OutBack}})}; });
  // The ribbon slides in from 30 to the left of where it was built.
  entrance.Move(ribbon,
                [](float t) { return Pose{.at = {Sample(t, {{0, -30}, {0.55f, 0, Ease::OutBack}}), 0}}; });
  // Two animators run side by side: this one on the root moves the prize and the ribbon, the one
  // below moves the stage around them. Neither writes to the other's nodes, so a change of speed
  // here leaves the fade on time.
  effect.animator = entrance.PlayOn(Node(root), kLength);
  const auto fade = [](float t) {
    return Pose{.alpha = Sample(t, {{0, 0}, {0.12f, 1}, {1.25f, 1}, {kLength, 0}})};
  };
  Choreography().Move(stage, fade).PlayOn(stage, kLength);
}

}  // namespace

void RegisterItemEffects() {
  engine::Templates::Register(ItemHammer::kPoolItem, BuildHammer);
  engine::Templates::Register(ItemWave::kPoolItem, BuildWave);
  engine::Templates::Register(ItemUseEffect::kPoolItem, BuildBoosterRibbon);
}

}  // namespace board_layout
