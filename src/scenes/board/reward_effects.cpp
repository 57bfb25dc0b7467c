// What shows the coins that the board pays: for a take, for a combo, for the stock and for the clear.

#include "board/effects/bonus_info.h"
#include "board/effects/combo_info.h"
#include "board/effects/level_clear_effect.h"
#include "board/effects/wobba_combo.h"
#include "engine/objects/templates.h"
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "engine/text/label.h"
#include "scenes/board/board_templates.h"
#include "scenes/board/choreography.h"

using namespace kit;

namespace board_layout {
namespace {

// Fills the two fields that both labels share, finding the parts of the amount by name. The amount
// itself pops, so parents are free to be placed or moved by others.
void AddCoinAmount(const Node& parent, CoinLabel& label, float size) {
  const Node amount = parent.Amount("amount", "icon_coin", {}, {}, kHud.Sized(size));
  label.text = amount["label"];
  label.icon = amount["icon"];
  PopIn(amount, 0.3f);
}

void BuildComboInfo(Object& root) {
  auto& label = root.Add<ComboInfo>();
  // Hidden until the component switches it on, unlike the amount, which pops up with the effect.
  label.particle = AddParticles(Node(root), "particle", Sparkles(9, 9)).Hidden();
  AddCoinAmount(Node(root), label, 1.15f);
}

// Clear of the card that rises under it, which sparkles as it turns into coins.
void BuildBonusInfo(Object& root) {
  constexpr float kAppears = 0.36f;
  const Node stage = Node(root).Group("stage");
  // The clip has to outlast the cue, or the sparkles would not go off: they start at 0.36 and it
  // runs to 0.72. The amount doesn't wait for them and pops at once.
  Choreography().Cue(AddParticles(stage, "sparkles", Sparkles(12, 11)), kAppears).PlayOn(stage, 2 * kAppears);
  AddCoinAmount(stage.Group("above", {0, 0.5f}), root.Add<BonusInfo>(), 1.15f);
}

// The depth is on the trail and the coin, not on the bullet. Whoever moves the bullet can set its
// whole position, and the two still keep 8 in front of it.
Node AddBullet(const Node& parent) {
  const Node bullet = parent.Group("bullet").Hidden();
  ParticleStyle trail = Sparkles(0, 2);
  // With a burst of 0, this rate alone feeds the trail.
  trail.rate = 110;
  trail.leavesTrail = true;
  AddParticles(bullet, "trail", trail).AtDepth(-8);
  bullet.Icon("coin", "icon_coin", {}, 1.5f).AtDepth(-8);
  return bullet;
}

// She leaps from her corner, turns a somersault and settles where she was. The effect is shown at 1.5 times
// its size, which the stage takes back.
void BuildWobbaCombo(Object& root) {
  constexpr float kEnd = WobbaCombo::kDuration;
  auto& effect = root.Add<WobbaCombo>();
  const Node stage = Node(root).Group("stage").AtDepth(-4).Scaled(1 / 1.5f);
  // One curve drives the rays, the jump and the words, so they come and go together: up by 0.3
  // with an overshoot, held until 0.9, back to 0 at the end. The duration must therefore be more
  // than 0.9.
  const auto leap = [](float t) {
    return Sample(t, {{0, 0}, {0.3f, 1, Ease::OutBack}, {0.9f, 1}, {kEnd, 0}});
  };
  const Node wobba = stage.Group("wobba");
  Choreography moves;
  // Jump, somersault and rays are moves of three separate nodes, because two moves of one node
  // would overwrite each other. The spin is on the body alone, so the rays around it don't turn.
  moves.Move(wobba.Rays("rays", {}, 8), [leap](float t) { return Pose{.scale = leap(t)}; });
  // A full turn ends at the angle it began with.
  moves.Move(wobba.Image("body", "wobba_cheer").Scaled(kMascotScale).Mirrored(),
             [](float t) { return Pose{.angle = Sample(t, {{0.05f, 0}, {0.55f, -360, Ease::OutCubic}})}; });
  // At the top she stands at (-1, 1.1) and is 1.2 times as large. At 0 both offset and growth
  // vanish, which brings her back exactly to the resting mascot's place and size.
  moves.Move(wobba,
             [leap](float t) { return Pose{.at = Vec2(-1, 1.1f) * leap(t), .scale = 1 + 0.2f * leap(t)}; });
  AddParticles(stage, "sparkles", Sparkles(20, 16));

  // Beside the mascot's group rather than in it, so her jump and growth don't carry the words
  // along. The tilt of 6 degrees is set before the move and is kept by it.
  const Node words = stage.Group("words", {-1.2f, 4.9f}).Turned(6);
  words.Text("cheer", Key("board_combo"), {0, 0.75f}, kBanner.Sized(1.45f).Colored(kGold), 7);
  effect.comboText = words.Amount("coins", "icon_coin", {}, {0, -0.75f}, kHud.Sized(1.1f));
  moves.Move(words, [leap](float t) { return Pose{.scale = leap(t)}; });
  moves.PlayOn(stage, kEnd);
  // On the root, not the stage, so the bullet does take the effect's 1.5: its coin of 1.5 shows at
  // 2.25. The stage's clip doesn't touch it either.
  effect.comboBullet = AddBullet(Node(root));
}

ParticleStyle Confetti(Vec2 directions) {
  return {.sprites = {"fx_confetti", "fx_confetti", "fx_streamer", "fx_star"},
          .colors = {kGold, Color::Hex(0xff7396), Color::Hex(0x7be37b), Color::Hex(0x7fe0ff), kWhite},
          .burst = 55,
          .lifeRange = {1.3f, 2},
          .directionRange = directions,
          .speedRange = {14, 44},
          .gravity = {0, -13},
          .drag = 1.7f,
          .spin = 420,
          .fadeAfter = 0.75f};
}

// The reward stands at the centre, from where its coins set off.
void BuildLevelClear(Object& root) {
  auto& effect = root.Add<LevelClearEffect>();
  const Node stage(root);
  const Node veil = stage.Group("veil");
  veil.Add<engine::Veil>(kVeil.WithAlpha(0.35f));
  // Makes a pose function for a given start: out of sight until then, full size half a second
  // later.
  const auto springsUp = [](float start) {
    return
        [start](float t) { return Pose{.scale = Sample(t, {{start, 0}, {start + 0.5f, 1, Ease::OutBack}})}; };
  };
  // Rays and ribbon come first, the shell at 0.25 and the reward at 0.6. The reward is in place at
  // 1.1, well within the 1.9 of the clip. Nothing here fades out again, so the last pose stays
  // until the effect is taken away.
  Choreography moves;
  moves.Move(veil, [](float t) { return Pose{.alpha = Sample(t, {{0, 0}, {0.3f, 1}})}; });
  moves.Move(stage.Rays("rays", {0, 2}, 22), springsUp(0));
  moves.Move(stage.Image("shell", "shell_open", {0, 5.3f}).Scaled(0.85f), springsUp(0.25f));
  // The scaling must come before the move, which multiplies its poses by the size it finds.
  moves.Move(stage.Ribbon("ribbon", Key("board_level_clear"), {0, 1.7f}, 15).Scaled(1.25f), springsUp(0));
  const Node reward = stage.Amount("reward", "icon_coin", {}, {0, -1.6f}, kHud.Sized(2));
  moves.Move(reward, springsUp(0.6f));
  effect.textCoin = reward;
  // The right side mirrors the left: 180 - 85 = 95 and 180 - 40 = 140, so both fans lean towards
  // the middle.
  moves.Cue(AddParticles(stage, "confettiLeft", Confetti({40, 85}), {-15, -8}), 0.15f);
  moves.Cue(AddParticles(stage, "confettiRight", Confetti({95, 140}), {15, -8}), 0.15f);
  effect.animator = root.Add<engine::Animator>().AddClip(moves.Clip(LevelClearEffect::kClearClip, 1.9f));
}

}  // namespace

void RegisterRewardEffects() {
  engine::Templates::Register(ComboInfo::kPoolItem, BuildComboInfo);
  engine::Templates::Register(BonusInfo::kPoolItem, BuildBonusInfo);
  engine::Templates::Register(WobbaCombo::kPoolItem, BuildWobbaCombo);
  engine::Templates::Register(LevelClearEffect::kPoolItem, BuildLevelClear);
}

}  // namespace board_layout
