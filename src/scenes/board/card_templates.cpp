// The card of the tableau, the card of the stock, and what marks them or stands in for them.

#include "board/abilities/bomb_card_ability.h"
#include "board/effects/card_move_effect.h"
#include "board/hints/card_hint.h"
#include "board/hints/card_hint_handler.h"
#include "board/stock/deck.h"
#include "engine/input/box_collider.h"
#include "engine/objects/templates.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "scenes/board/board_templates.h"
#include "scenes/board/choreography.h"

using namespace kit;

namespace board_layout {
namespace {

// Each layer needs its own sprite, card_moss_layer_1 up to this number.
constexpr int kMossLayers = 3;
// Overlays lie between the face and the next layer of cards, which is 0.5 nearer.
constexpr float kOverlayDepth = -0.15f;

// The shadow is the face's child, so that the two hide together.
Node AddFace(const Node& parent, const char* name) {
  // Smaller depths are nearer, so the shadow's 0.04 puts it just behind the face.
  const Node face = parent.Image(name, kBackSprite);
  face.Image("shadow", "card_shadow").AtDepth(0.04f);
  return face;
}

Node AddOverlay(const Node& face, const char* name, std::string_view sprite) {
  return face.Image(name, sprite).AtDepth(kOverlayDepth).Hidden();
}

// The layer that goes last is in front.
void AddMoss(const Node& face, Card& card) {
  // Only the group is hidden; the layers in it are active and turn up together with it. Layer 1
  // ends up at -0.14 and layer 3 at -0.12, so layer 1 is the nearest.
  const Node moss = face.Group("moss").AtDepth(kOverlayDepth).Hidden();
  card.parentMultiBarrier = moss;
  for (int layer = 1; layer <= kMossLayers; ++layer) {
    const Node ball = moss.Image(fmt::format("layer{}", layer), fmt::format("card_moss_layer_{}", layer));
    card.multiBarriers.push_back(ball.AtDepth(0.01f * layer));
  }
}

// The bubble wobbles once when it turns up.
engine::Animator& AddBubbleWobble(const Node& face, const Node& overlay) {
  // At 0.15 s the overlay is 1.08 times as wide and 1 / 1.08 = 0.93 times as high; it ends at 1,
  // its built shape.
  const auto wobble = [](float t) {
    return Pose{.squash = Sample(t, {{0, 1}, {0.15f, 1.08f}, {0.35f, 0.95f}, {0.55f, 1.03f}, {0.7f, 1}})};
  };
  // The animator sits on an empty group of its own, not on the overlay it moves. It is switched
  // off here, so that showing the card or its overlay doesn't set off the wobble; enabling the
  // animator does.
  engine::Animator& animator = Choreography().Move(overlay, wobble).PlayOn(face.Group("bubble"), 0.7f);
  animator.SetEnabled(false);
  return animator;
}

// While the fuse burns, the whole card trembles, swells and flashes faster and faster.
engine::Animator& AddFuse(const Node& face) {
  // The clip takes its length from the ability, so the two end together.
  constexpr float kTime = BombCardAbility::kFuseTime;
  const Node bomb = face.Group("bomb").AtDepth(-0.3f).Hidden();
  const Node flash = bomb.Image("flash", "card_white").Tinted(Color::Hex(0xff5a3c));
  ParticleStyle sparks = Sparkles(4, 6);
  sparks.rate = 45;
  sparks.lifeRange = {0.2f, 0.4f};
  Choreography fuse;
  // The flash swings between 0 and 0.8 * t, and since its phase grows with t * t, it also
  // quickens. At t = 0 the flash is clear, the scale 1 and the angle 0, which is what makes time 0
  // usable as the rest pose.
  fuse.Move(flash, [](float t) { return Pose{.alpha = 0.4f * t * (1 - std::cos(40 * t * t))}; })
      .Move(face, [](float t) { return Pose{.scale = 1 + 0.25f * t * t, .angle = 6 * t * std::sin(55 * t)}; })
      .Cue(AddParticles(bomb, "sparks", sparks, {0.95f, -0.15f}), 0.01f);
  // The default clip has no length and holds the rest pose; the burning one is played by its
  // trigger name. Both are cut from the same moves, so a change to the fuse reaches both.
  return bomb.Add<engine::Animator>()
      .AddDefaultClip(fuse.Clip("rest", 0))
      .AddClip(fuse.Clip(BombCardAbility::kFuseTrigger, kTime));
}

// Collider and badge hang on the root and the rest on the face. So the trembling and swelling of
// the fuse, which move the face, leave the touch area and the turn count still. All depths here
// must stay within the 0.5 to the next layer of cards; the bomb at -0.3 is the nearest.
void BuildCard(Object& root) {
  auto& card = root.Add<Card>();
  card.collider = root.Add<BoxCollider>(kCardSize);
  const Node face = AddFace(Node(root), "face");
  card.img_card = face;

  const Node ability = face.Image("ability", "").AtDepth(-0.1f).Hidden();
  card.img_ability = ability;
  card.cardBubbleAnimator = AddBubbleWobble(face, ability);
  card.net = AddOverlay(face, "net", Data::KindOf(Card::LINK1).beside);
  card.crab = AddOverlay(face, "crab", Data::KindOf(Card::LINK2).beside);
  card.curtain = AddOverlay(face, "curtain", Data::KindOf(Card::CURTAIN).art);
  AddMoss(face, card);
  // Under the other overlays, which stay recognisable.
  const Node ink = AddOverlay(face, "ink", "card_ink").AtDepth(-0.05f);
  PopIn(ink, 0.3f);
  card.curtainInk = ink;
  card.bomb = AddFuse(face);

  const Node turn = Node(root).Image("turn", "card_turn_badge", {1.08f, 1.66f}).AtDepth(-0.25f).Hidden();
  card.turn = turn;
  card.behaviourTurn = turn.Text("count", {}, {}, kLight.Sized(0.82f), 0.9f);
}

void BuildDeck(Object& root) {
  auto& deck = root.Add<Deck>();
  deck.img_card = AddFace(Node(root), "face");
  const Node shine = Node(root).Group("shine").AtDepth(-0.02f).Hidden();
  // It starts larger than the card and closes in on it.
  PopIn(shine.Image("glow", "card_hint"), 1.4f);
  AddParticles(shine, "sparkles", Sparkles(16, 12));
  deck.cardShine = shine;
}

// Both outlines are children of the one animated group, so whichever is active gets the same pop.
// The round one starts hidden.
void BuildHint(Object& root) {
  auto& marker = root.Add<CardHint>();
  const Node glow = Node(root).Group("glow");
  marker.cardOutline = glow.Image("card", "card_hint");
  marker.roundOutline = glow.Icon("round", "tutorial_ring", {}, 3.9f).Hidden();
  PopIn(glow, 1.25f);
}

void BuildCardMove(Object& root) {
  auto& effect = root.Add<CardMoveEffect>();
  // No burst, only the steady rate: the bubbles come out along the way and stay behind.
  ParticleStyle wake = Bubbles(0, kCardSize);
  wake.rate = 22;
  wake.leavesTrail = true;
  // The second entry of each pair is the address of the field to fill, which keeps a node's name
  // and its field together.
  for (const auto& [name, image] :
       {std::pair("card2", &effect.img_card2), std::pair("card1", &effect.img_card1)}) {
    const Node face = AddFace(Node(root), name);
    face.Image("bubble", "fx_bubble").Sized(kCardSize * Vec2(1.7f, 1.35f)).AtDepth(-0.02f);
    // Behind the face, yet still in front of its shadow at 0.04.
    AddParticles(face, "wake", wake).AtDepth(0.02f);
    *image = face;
  }
}

}  // namespace

// The names come from the classes that own the items, so a builder and whoever asks for its item
// use the same constant.
void RegisterCards() {
  engine::Templates::Register(Card::kPoolItem, BuildCard);
  engine::Templates::Register(Deck::kPoolItem, BuildDeck);
  engine::Templates::Register(CardHintHandler::kMarkerItem, BuildHint);
  engine::Templates::Register(CardMoveEffect::kPoolItem, BuildCardMove);
}

}  // namespace board_layout
