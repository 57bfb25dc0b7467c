/*
 * Builds the home screen: sea life, logo, mascot, play button, menus and counters. BuildMainScene
 * adds the handler first and makes one screen handle from it; the helpers add their parts to that
 * handle and store what the handler needs in its fields. Parts made later lie in front, so the
 * order of the calls is also the order of the layers, apart from explicit depths.
 */
#include "engine/effects/animator.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/home/main_scene_handler.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;
using namespace meta_parts;

namespace {

void AddSeaLife(const Node& screen) {
  Bobbing(screen.Image("jelly", "deco_jelly", {10.8f, 6.6f}).Scaled(0.75f), 0.5f, 4.6f);
  // The area is 36 wide, just over the view's 35.56, so bubbles rise along the whole bottom. With
  // these speeds and lifetimes one travels between 7 and 20.8 units.
  screen.Group("bubbles", {0, -8})
      .Add<engine::ParticleEmitter>(engine::ParticleStyle{.sprites = {"fx_bubble"},
                                                          .colors = {kWhite.WithAlpha(0.6f)},
                                                          .rate = 1.6f,
                                                          .lifeRange = {5, 8},
                                                          .area = {36, 3},
                                                          .directionRange = {85, 95},
                                                          .speedRange = {1.4f, 2.6f},
                                                          .scaleRange = {0.2f, 0.55f},
                                                          .fadeAfter = 0.7f});
}

void AddLogo(const Node& screen) {
  const Node logo = screen.Image("logo", "logo", {0, 4.3f});
  // Holds a reference to the logo's Transform, not to the local handle, which is gone by the time
  // the clip plays.
  const auto pose = [&transform = logo.Get<Transform>()](float time) {
    // Grows from 0.7 to 1 and overshoots a little before it settles. The last key and the clip's
    // length are both 0.6; change them together, or the growth is cut short or followed by a
    // pause.
    transform.SetLocalScale(engine::Sample(time, {{0, 0.7f}, {0.6f, 1, Ease::OutBack}}));
  };
  logo.Add<engine::Animator>().AddDefaultClip({"enter", 0.6f, pose});
}

void AddPlayButton(const Node& screen, MainSceneHandler& handler) {
  const Node level = screen.Plate("level", "hud_pill", {0, -0.95f}, {9.4f, 1.3f});
  handler.textLevelInfo = level.Text("label", {}, {}, kLight.Sized(0.85f), 8.4f);

  constexpr Vec2 kPlace{0, -3.6f};
  constexpr Vec2 kSize{10, 3.1f};
  const Node play = screen.ImageButton("play", "btn_green_m", kPlace, kSize).OnClick("OnClickPlay").Silent();
  // Sized down and scaled up by the same factor, which still covers 10 by 3.1. The sprite is laid
  // out at about 7.5 by 2.33, the height of a usual pill, and its borders are then enlarged with
  // the rest.
  handler.btnPlayImg = play["bg"].Sized(kSize / 1.33f).Scaled(1.33f);
  handler.btnPlayText =
      play.Text("label", Key("main_play"), {0, 0.22f}, kBanner.Outlined(OutlineOf(Hue::GREEN)), 8)
          .AtDepth(-0.1f);

  // A sibling of the button at the same place and size, so it neither squashes with it nor depends
  // on its state. It starts hidden and the handler gets the reference.
  const Node sparkles = screen.Group("sparkles", kPlace).Hidden();
  sparkles.Add<engine::ParticleEmitter>(engine::ParticleStyle{.sprites = {"fx_sparkle"},
                                                              .colors = {kWhite, kGold},
                                                              .burst = 8,
                                                              .rate = 4,
                                                              .lifeRange = {0.7f, 1.2f},
                                                              .area = kSize,
                                                              .speedRange = {0.2f, 0.8f},
                                                              .scaleRange = {0.4f, 0.8f},
                                                              .endScale = 0.2f,
                                                              .spin = 90});
  handler.particle = sparkles;
}

// Positions are those of a 16:9 view, and the pinned groups carry them along with the edge. The
// daily button at x = 15.4 thus stays 2.38 from the right edge in any window.
void AddMenu(const Node& screen, MainSceneHandler& handler) {
  constexpr float kY = -7.25f;
  const Node menu = screen.Pinned(Edge::BOTTOM);
  MenuButton(menu, "map", Hue::BLUE, "deco_map", "main_map", {-4.4f, kY}, "OnClickPackage");
  const Node quests =
      MenuButton(menu, "quest", Hue::BLUE, "icon_quest", "main_quests", {0, kY}, "OnClickQuest");
  handler.questBadge = AttentionBadge(quests, {1.05f, 1});
  MenuButton(menu, "store", Hue::BLUE, "icon_shop", "main_store", {4.4f, kY}, "OnClickStore");

  const Node side = screen.Pinned(Edge::RIGHT);
  const Node daily =
      MenuButton(side, "daily", Hue::VIOLET, "icon_gift", "main_daily", {15.4f, 5.7f}, "OnClickDailyReward");
  AddBackdrop(daily);
  // Switched on here and not stored, whereas the quest badge goes to the handler.
  AttentionBadge(daily, {1.05f, 1}).GetObject().SetActive(true);
  handler.btnDailyReward = daily;
  AddOfferButtons(side, handler, {15.4f, 0.7f});
}

}  // namespace

// The handler must exist before the frame, since the buttons made below that handle report to it.
void BuildMainScene(Object& root) {
  auto& handler = root.Add<MainSceneHandler>();
  const Node screen = SceneFrame(root, handler);
  AddSeaLife(screen);
  AddLogo(screen);
  Bobbing(SceneMascot(screen, "wobba_wave", {-9.3f, -1.1f}), 0.45f, 3);
  AddPlayButton(screen, handler);
  AddMenu(screen, handler);
  AddCounters(screen, handler);
  CornerSettings(screen);
}
