/*
 * Builds the fixed pieces of the play scene's board: tableau, hints, stock, mascot, combo meter
 * and score bar. Each function adds its nodes under the parent it gets and returns the handler
 * (for the mascot, the object) that drives them. The two meters also hand their handler the nodes
 * it switches, so the order in which pips, stars and segments are assigned is the order the
 * handler knows them by.
 */
#include "scenes/board/board_layout.h"

#include "board/cards/card_handler.h"
#include "board/hints/card_hint_handler.h"
#include "board/scoring/combo_handler.h"
#include "board/scoring/score_handler.h"
#include "board/scoring/score_segment.h"
#include "board/stock/deck_handler.h"
#include "engine/render/sprite.h"
#include "scenes/board/board_templates.h"
#include "scenes/board/choreography.h"

using namespace kit;

namespace board_layout {
namespace {

constexpr float kFillHeight = 0.8f;
constexpr float kStarSize = 1.6f;
constexpr float kPipStep = 0.92f;

Node Place(Object& parent, const char* name, Vec3 position) {
  return Node(parent).Group(name, position).AtDepth(position.z);
}

// Its round ends are centred on `from` and `to`, and so hide under the stars that stand there.
ScoreSegment& AddSegment(const Node& bar, int number, float from, float to) {
  // The plate starts as a square of 0.8, just its two round ends. With the pivot at the left
  // middle, its position is its left end, so a change of width moves only the right end.
  const Node fill = bar.Plate(fmt::format("progress{}", number), "progress_gold", {from - kFillHeight / 2, 0},
                              Vec2(kFillHeight));
  auto& segment = fill.Add<ScoreSegment>();
  segment.fill = fill;
  segment.fill->pivot = {0, 0.5f};
  // Half a fill height is added at either end. For the first third of the score bar that is 2.85 +
  // 0.8 = 3.65, from -4.675 to -1.025, so neighbours overlap by 0.8 around a star.
  segment.length = to - from + kFillHeight;
  segment.SetOffset(1);
  return segment;
}

// Something that lights up with a pop and a few sparkles. Returns it, still dark.
Node AddLight(const Node& socket, const char* sprite, float extent, int sparkles) {
  // The group is what gets switched, while the icon in it stays active. Showing the group
  // therefore starts both the pop and the burst.
  const Node light = socket.Group("lit").Hidden();
  PopIn(light.Icon("icon", sprite, {}, extent), 2.2f);
  if (sparkles > 0) AddParticles(light, "sparkles", Sparkles(sparkles, 9));
  return light;
}

}  // namespace

CardHandler& AddTableau(Object& scene) { return scene.AddChild("board").Add<CardHandler>(); }

CardHintHandler& AddHintLayer(Object& scene) { return scene.AddChild("hints").Add<CardHintHandler>(); }

DeckHandler& AddStock(Object& bottomEdge) { return bottomEdge.AddChild("stock").Add<DeckHandler>(); }

Object& AddMascot(Object& parent, Vec3 position) {
  const Node wobba = Place(parent, "wobba", position);
  // Scale and mirroring sit on the body, so the returned group carries nothing but the position.
  wobba.Image("body", "wobba_idle").Scaled(kMascotScale).Mirrored();
  return wobba.GetObject();
}

ComboHandler& AddComboMeter(Object& parent, Vec3 position, Object& mascot, Object& coinIcon) {
  const Node meter = Place(parent, "combo", position);
  auto& handler = meter.Add<ComboHandler>();
  handler.mascot = mascot;
  handler.coinImgTrans = coinIcon;
  meter.Plate("track", "hud_pill", {}, kComboMeterSize);
  for (int pip = 0; pip < ComboHandler::COMBO_COUNT; ++pip) {
    constexpr int kMiddlePip = ComboHandler::COMBO_COUNT / 2;
    // The middle pip stands at 0, which centres the row only for an odd count: five pips would run
    // from -1.84 to 1.84.
    const float x = kPipStep * (pip - kMiddlePip);
    const Node socket = meter.Icon(fmt::format("pip{}", pip + 1), "combo_pip_off", {x, 0}, 0.82f);
    handler.combos.push_back(AddLight(socket, "combo_pip_on", 0.82f, 0));
  }
  return handler;
}

ScoreHandler& AddScoreBar(Object& parent, Vec3 position) {
  const Node bar = Place(parent, "score", position);
  auto& handler = bar.Add<ScoreHandler>();
  bar.Plate("track", "hud_pill", {}, kScoreBarSize);
  // The centre of the pill's left round end: -(9.8 - 1.25) / 2 = -4.275. The fill, 0.8 high, then
  // keeps the same gap of 0.225 at the end as above and below.
  const float start = -(kScoreBarSize.x - kScoreBarSize.y) / 2;
  // Thirds of the bar: -4.275, -1.425, 1.425 and 4.275 for 0 to 3 stars.
  const auto mark = [start](int stars) { return glm::mix(start, -start, stars / 3.0f); };
  handler.progress1 = AddSegment(bar, 1, mark(0), mark(1));
  handler.progress2 = AddSegment(bar, 2, mark(1), mark(2));
  handler.progress3 = AddSegment(bar, 3, mark(2), mark(3));
  for (int star = 1; star <= 3; ++star) {
    const Node socket =
        bar.Icon(fmt::format("star{}", star), "icon_star_empty_blue", {mark(star), 0.05f}, kStarSize);
    handler.stars[star - 1] = AddLight(socket, "icon_star", kStarSize, 12);
  }
  return handler;
}

}  // namespace board_layout
