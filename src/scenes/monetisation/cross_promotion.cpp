/*
 * Registers the templates that promote other games: one icon for each game, the frame for a
 * lineup, and the manager that works with them. The manager knows the icons only by template name,
 * so both sides take the name from TemplateOf. Its rolling frame is built along with it and placed
 * again whenever the view changes size.
 */
#include "monetisation/crosspromotion/cross_promotion.h"

#include "engine/effects/animator.h"
#include "engine/objects/templates.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "monetisation/crosspromotion/cross_promotion_frame.h"
#include "monetisation/crosspromotion/cross_promotion_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/monetisation/monetisation_screens.h"
#include "scenes/monetisation/promoted_games.h"

using namespace kit;
using engine::Screen, engine::Templates;

namespace {

constexpr const char* kLineupFrame = "CrossPromotionLineupFrame";
// A rolling frame takes taps on a square of its scale, before that scale is applied, so the two are equal.
constexpr float kRollingScale = 1.85f;
// Where the main scene leaves room, from the middle of the view's left edge.
constexpr Vec2 kRollingPlace{2.4f, 4.6f};

// An id of "abc" gives "Promotion_abc". Ids must differ, or two games would claim one template.
std::string TemplateOf(const PromotedGame& game) { return fmt::format("Promotion_{}", game.id); }

void BuildPromotion(const PromotedGame& game, Object& root) {
  auto& promotion = root.Add<CrossPromotion>();
  promotion.app_id_android = fmt::format("com.tarnwick.{}", game.id);
  promotion.af_ad = fmt::format("{}-icon", game.id);

  constexpr float kExtent = CrossPromotion::kIconSize * 1.2f;
  constexpr float kRimScale = 0.75f;
  const Node framed = Node(root).Group("framed");
  // Enlarged by 1 / 0.75 and scaled back, so the rim ends up 1.04 times the icon's extent, 2% more
  // on each side, with finer corners.
  framed.Plate("rim", "rounded", {}, Vec2(kExtent * 1.04f / kRimScale)).Scaled(kRimScale);
  framed.Icon("icon", fmt::format("{}_icon", game.sprite), {}, kExtent);
  const Ref<Transform> icon = framed;
  // Turns rim and icon together. The swing lies between 1 and 1.8 seconds of a 6 second clip and
  // starts and ends at 0, so the repeat shows no jump.
  const auto wiggle = [icon](float time) {
    icon->SetLocalEulerAngles(
        {0, 0, engine::Sample(time, {{1, 0}, {1.15f, 7}, {1.4f, -7}, {1.6f, 4}, {1.8f, 0}})});
  };
  root.Add<engine::Animator>().AddDefaultClip({"wiggle", 6, wiggle, true});
}

Node RollingFrame(const Node& screen) {
  const Node frame = screen.Group("promotion").AtDepth(-20);
  // Depth keeps a scale of 1, so the children's depths are not stretched.
  frame.GetObject().GetTransform().SetLocalScale({kRollingScale, kRollingScale, 1});
  // The icon stands behind the frame's own sprite, which only gives it its size.
  frame.Add<Sprite>("white", Vec2(kRollingScale)).SetAlpha(0);
  frame.Add<CP_FrameRolling>();
  // Undoes the frame's scale for the tag's own sizes. Its offset is still scaled: -0.88 becomes
  // about -1.63.
  const Node tag = frame.Group("tag", {0, -0.88f}).Scaled(1 / kRollingScale);
  tag.Plate("bg", "tag", {}, {2.6f, 1}).Scaled(0.85f);
  tag.Text("label", Key("ad_tag"), {}, kLight.Sized(0.52f), 1.8f);
  return frame;
}

void BuildManager(Object& root) {
  auto& manager = root.Add<CrossPromotionManager>();
  const Node screen(root, manager);
  manager.repositoryName = "cardmere";
  manager.cam_lineup = root.AddChild("cam").Add<Camera>();
  for (const PromotedGame& game : kPromotedGames) manager.animatorPrefabs.push_back(TemplateOf(game));
  manager.frame_lineup_prefab = kLineupFrame;
  manager.frame_rolling_object = RollingFrame(screen);
  const Node canvas = screen.Group("canvas", {0, -6}).AtDepth(-40);
  manager.canvas = canvas;
  manager.content = canvas.Group("content");

  // Turns the place from the left edge into one from the middle: in a view 36 wide, x is 2.4 - 18
  // = -15.6. It runs once now and again after each resize, since the edge moves with the width.
  const auto place = [&manager] {
    manager.SetRollingLocalPosition({kRollingPlace - Vec2(Screen::ViewSize().x / 2, 0), -20});
  };
  place();
  Screen::OnResize.Add(manager, place);
}

}  // namespace

void RegisterCrossPromotion() {
  for (const PromotedGame& game : kPromotedGames) {
    // The game is copied into the bound function, which may be called long after this loop.
    Templates::Register(TemplateOf(game), std::bind_front(BuildPromotion, game));
  }
  Templates::Register(kLineupFrame, [](Object& root) { root.Add<CP_FrameLineup>(); });
  Templates::Register(CrossPromotionManager::kTemplate, BuildManager);
}
