/*
 * Builds the popup for a cleared package: a chest that pops in, shakes and bursts open to show the
 * reward, with buttons to open it, to claim and to watch a video. AddChest leaves the stage hidden
 * and gives its animator two clips, the second named by the handler's kOpenTrigger. Both clips
 * work out the chest's pose from the time alone, through Chest. The handler keeps the animator,
 * buttons, labels and coin transforms.
 */
#include "engine/effects/animator.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/result/package_clear_popup_handler.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_screens.h"

using namespace kit;
using namespace play_parts;
using engine::Sample;

namespace {

// Seconds into the opening at which the lid gives way.
constexpr float kBurstTime = 0.4f;

// The chest, and what comes out of it.
struct Chest {
  // Scale and tilt touch only the body; the treasure is switched on and off together with the open
  // sprite.
  void Pose(bool isOpen, Vec2 scale, float tilt) const {
    body->SetSprite(isOpen ? "chest_open" : "chest_closed");
    body->GetTransform().SetLocalScale({scale, 1});
    body->GetTransform().SetLocalEulerAngles({0, 0, tilt});
    for (const auto& part : treasure) part->SetActive(isOpen);
  }

  void Appear(float time) const { Pose(false, Vec2(Sample(time, {{0, 0}, {0.45f, 1, Ease::OutBack}})), 0); }

  void Open(float time) const {
    // Width gains what height loses: at 0.4 the chest is 1.14 wide and 0.86 high, at 0.52 it has
    // sprung to 0.88 by 1.12, and by 0.9 it is back to 1.
    const float squash =
        Sample(time, {{0, 0}, {kBurstTime, 0.14f}, {0.52f, -0.12f}, {0.9f, 0, Ease::OutBack}});
    // The shaking is back at 0 exactly when the lid opens.
    const float tilt =
        Sample(time, {{0, 0}, {0.08f, 5}, {0.17f, -6}, {0.26f, 6}, {0.34f, -4}, {kBurstTime, 0}});
    Pose(time >= kBurstTime, {1 + squash, 1 - squash}, tilt);
    const float growth = Sample(time, {{kBurstTime, 0}, {0.85f, 1, Ease::OutBack}});
    for (const auto& part : growing) part->SetLocalScale(growth);
  }

  Ref<Sprite> body;
  std::vector<Ref<Object>> treasure;
  std::vector<Ref<Transform>> growing;
};

engine::ParticleStyle CoinFountain() {
  // Directions centre on 90, straight up, and gravity brings the coins down again: one that rises
  // at 19 turns after 19 / 30, about 0.63, within even the shortest life of 0.9.
  return {.sprites = {"img_coin_s"},
          .burst = 26,
          .lifeRange = {0.9f, 1.4f},
          .area = {3, 0.5f},
          .directionRange = {50, 130},
          .speedRange = {10, 19},
          .gravity = {0, -30},
          .spin = 300,
          .fadeAfter = 0.75f};
}

void AddChest(const Node& panel, PackageClearPopupHandler& handler) {
  const Node stage = panel.Group("chest", {0, 1.5f}).Hidden();
  const Node light = stage.Group("light");
  light.Rays("rays", {}, 20);
  const Node body = stage.Icon("body", "chest_closed", {}, 8.6f);
  const Node burst = stage.Group("burst", {0, 0.8f});
  burst.Add<engine::ParticleEmitter>(CoinFountain());
  burst.Group("sparks").Add<engine::ParticleEmitter>(Sparks(36, 22));
  const Node reward = stage.Amount("reward", "icon_coin", {}, {0, -5.4f}, kBanner.Sized(1.6f).Colored(kGold));

  // The burst and the confetti appear with the rest but are not in the growing list, so their
  // scale is left alone.
  const Chest chest{body, {light, burst, reward, Confetti(stage)}, {light, reward}};
  // The clips hold copies of the chest, since the local one is gone once this function returns.
  // Each lasts at least as long as its curves: 0.45 for appearing, and 1 for an opening whose last
  // key is at 0.9.
  handler.animator =
      stage.Add<engine::Animator>()
          .AddDefaultClip({"appear", 0.45f, [chest](float time) { chest.Appear(time); }})
          .AddClip({PackageClearPopupHandler::kOpenTrigger, 1, [chest](float time) { chest.Open(time); }});
  handler.rewardCoin = reward;
  handler.coinStartTrans = stage.Group("coinStart").AtDepth(-5);
}

void AddButtons(const Node& panel, PackageClearPopupHandler& handler) {
  constexpr float kY = -4.82f;
  const Node row = panel.Group("buttons", {0, -2.1f});
  handler.btnOpen = row.Button("open", Hue::GREEN, Key("packclear_open"), {0, kY}, 8).OnClick("OnClickOpen");
  // In the same place as the open button, so the two cover each other if both are shown.
  handler.btnClaim =
      row.Button("claim", Hue::GREEN, Key("packclear_claim"), {0, kY}, 8).OnClick("OnClickClaim");
  handler.btnVideo = row.Button("video", Hue::GOLD, Key("packclear_triple"), {4.86f, kY}, 8)
                         .WithIcon("icon_video")
                         .OnClick("OnClickVideo")
                         .Silent();
}

}  // namespace

void BuildPackageClearPopup(Object& root) {
  auto& handler = root.Add<PackageClearPopupHandler>();
  const Node panel = PopupFrame(root, handler, Entrance::POP);
  panel.Image("wobba", "wobba_cheer", {-10.5f, -0.6f});
  AddChest(panel, handler);
  handler.title = panel.Text("title", Key("packclear_title"), {0, 7.4f}, kBanner, 21);
  AddButtons(panel, handler);
  // No message is passed, so here the coins do not lead to the store.
  const Node coins = CornerCoins(Node(root, handler));
  handler.textCoin = coins;
  handler.coinGoalTrans = coins["icon"];
}
