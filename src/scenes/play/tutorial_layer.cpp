#include "scenes/play/tutorial_layer.h"

#include "board/scoring/combo_handler.h"
#include "engine/effects/animator.h"
#include "engine/render/veil.h"
#include "play/items/play_scene_item.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"
#include "scenes/board/choreography.h"
#include "scenes/kit/kit.h"

using namespace kit;

namespace {

constexpr float kDropTime = 0.35f;

// The text grows upwards from the place that a lesson gives it, away from what it speaks of.
Node RisingText(const Node& layer, std::string name, const TextStyle& style, Vec2 box) {
  const Node node = layer.Paragraph(std::move(name), {}, {}, box, style).AtDepth(-1);
  engine::TextStyle rising = node.Get<Label>().Style();
  rising.verticalAlign = engine::VerticalAlign::BOTTOM;
  node.Get<Label>().SetStyle(rising);
  return node;
}

void AddBackground(const Node& layer, TutorialHandler& handler) {
  handler.mask = layer.Group("mask").Add<engine::Mask>();
  handler.deckMask = layer.Group("deckMask").Add<engine::Mask>();
  handler.deckMask->cornerRadius = 0.3f;
  const Node bg = layer.TapArea("bg").AtDepth(0);
  bg.Add<engine::Veil>(kVeil).masks = {handler.mask, handler.deckMask};
  handler.bg = bg;
  handler.bgCollider = bg;
}

// A sheet that drops from the upper edge. It hides the top bar, whose buttons wait during a lesson, and
// leaves the uncovered cards in view.
void AddPanel(const Node& layer, TutorialHandler& handler) {
  const Node contents = layer.Group("contents");
  const Node sheet = contents.Pinned(Edge::TOP).Group("sheet", {0, 4.1f});
  sheet.Panel("panel", {0, 1.6f}, {kBeyondAnyView.x, 8});
  sheet.Icon("wobba", "wobba_point", {-13.6f, -0.5f}, 5);
  handler.desc = sheet.Paragraph("desc", {}, {-0.9f, 0.1f}, {19.6f, 3}, kBody.Sized(0.9f));
  handler.btnOK = sheet.SmallButton("ok", Hue::GREEN, Key("tutorial_ok"), {11.2f, 0.1f}, 3.8f)
                      .Silent()
                      .OnClick("OnClickOK");
  handler.btnSkip = sheet.SmallButton("skip", Hue::BLUE, Key("tutorial_skip"), {15.3f, 0.1f}, 3.8f)
                        .Silent()
                        .OnClick("OnClickSkip");
  const auto drop = [](float t) {
    return board_layout::Pose{.at = {0, engine::Sample(t, {{0, 5.5f}, {kDropTime, 0, Ease::OutBack}})}};
  };
  board_layout::Choreography().Move(sheet, drop).PlayOn(sheet, kDropTime);
  handler.contents = contents;
}

void AddHand(const Node& layer, TutorialHandler& handler) {
  const Node hand = layer.Group("hand");
  Transform& picture = hand.Image("picture", "tutorial_hand").Scaled(0.75f).GetObject().GetTransform();
  const auto tap = [&picture](float time) {
    const float away = engine::Sample(time, {{0, 0.5f}, {0.45f, 0}, {1, 0.5f}});
    picture.SetLocalXY(Vec2(1.3f, -1.7f) + away * Vec2(0.6f, -0.8f));
  };
  hand.Add<engine::Animator>().AddDefaultClip({.name = "tap", .length = 1, .pose = tap, .loops = true});
  handler.hand = hand;
}

void AddCallOuts(const Node& layer, TutorialHandler& handler) {
  // Scaled, since some of its texts name a small size of their own.
  handler.mainText =
      RisingText(layer.Group("captions", {0, 1.5f}), "mainText", kBanner.Sized(0.9f), {22, 2.6f})
          .Scaled(1.35f);
  // No taller than its two lines, so that it leaves the board's lowest cards in view.
  const Node undoText = RisingText(layer, "undoText", kBody.Sized(0.9f), {14.4f, 2.5f});
  undoText.SpeechBubble("bubble", {}, {0, 0.95f}, {15.6f, 2.9f}, -0.8f).AtDepth(0.5f);
  handler.undoText = undoText.Get<Label>();
  handler.btnUndoOK = layer.Button("undoOK", Hue::GREEN, Key("tutorial_ok"), {}, 4.6f)
                          .AtDepth(-1)
                          .OnClick("NextTutorialForUndo");
  // Low enough to leave the board's lowest cards in view, over the stock, which the item lessons hold.
  const Node callOut = layer.Group("tapTextbox").AtDepth(-5);
  handler.tapText = callOut.SpeechBubble("bubble", {}, {2.8f, 0.9f}, {12, 2.9f}, -4.4f);
  handler.tapTextbox = callOut;
}

}  // namespace

void AddTutorialLayer(const Node& screen, const PlaySceneHandler& scene) {
  const Node tutorial = screen.Group("tutorial").AtDepth(-10);
  auto& handler = tutorial.Add<TutorialHandler>();
  const Node layer = tutorial.For(handler).Group("root");
  handler.root = layer;
  AddBackground(layer, handler);
  handler.parentCardHint = layer.Group("markers");
  AddHand(layer, handler);
  AddPanel(layer, handler);
  AddCallOuts(layer, handler);

  handler.jokerTrans = scene.btnJoker->GetTransform();
  handler.btnUndo = scene.btnUndo->GetTransform();
  handler.btnHammerItem = scene.btnItems[0]->GetTransform();
  handler.btnWaveItem = scene.btnItems[1]->GetTransform();
  handler.comboHandler = scene.comboHandler;
}
