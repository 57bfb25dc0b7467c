/*
 * Builds the map scene: packages in a list on the left, the levels in a second list beside it, and
 * a postcard of the package on show at the right. BuildPackageScene adds the handler first and
 * passes it through the steps, which store in it the nodes it will drive. A change of package
 * reaches the waters, picture and name through OnPackageShown. Depth decides what covers what,
 * from the waters at 10 to the quest hint at -10, lower being nearer to the player.
 */
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "engine/text/label.h"
#include "meta/map/package_scene_handler.h"
#include "meta/map/package_scene_navigation.h"
#include "meta/map/package_widget.h"
#include "meta/package_name.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"
#include "ui/scroll/ui_scrollable_area.h"

using namespace kit;
using namespace meta_parts;

namespace {

// The banner's two places and the heights at which it appears count on these.
constexpr float kListY = -0.1f;
constexpr float kListHeight = 15;
constexpr float kFirstCardY = 6.2f;
constexpr float kPackagesX = -11.4f;
constexpr float kSheetX = -4.1f;
constexpr float kSideX = 13.55f;

constexpr Vec2 kQuestButton{14.1f, kTopBarY};
constexpr float kHintDepth = -10;

Ref<PackageSceneNavigation> AddNavigation(const Node& screen) {
  // The group stands on the first card's place, and the banner has the size of a card, so at its
  // start it covers that card exactly.
  const Node group = screen.Group("navigation", {kPackagesX, kFirstCardY});
  auto& navigation = group.Add<PackageSceneNavigation>();
  const Node banner = group.Group("banner").Hidden();
  banner.Add<BoxCollider>(Vec2(10.2f, 2.4f));
  const auto mask = [&](const char* name, float y) {
    return banner.Plate(name, "well", {0, y}, {10.3f, 2.6f});
  };
  // Each mask is 2.6 high against the banner's 2.3. Shifted by 0.08, the top one reaches 0.23
  // below the banner and only 0.07 above it, and the bottom one the reverse.
  navigation.masks = {mask("topMask", -0.08f), mask("bottomMask", 0.08f)};
  banner.Plate("bg", "map_card_gold", {}, {10, 2.3f});
  navigation.packageName = banner.Text("label", {}, {0, 0.1f}, kTitle.Sized(0.85f), 8.4f);
  navigation.parent = banner;
  return navigation;
}

void AddLists(const Node& screen, PackageSceneHandler& handler) {
  screen.Image("sheet", "map_sheet", {kSheetX, kListY}).AtDepth(1);
  // The rows slide away under the chart's rolled ends.
  for (const float end : {-1.0f, 1.0f}) {
    // The centres come out at 7.65 and -7.85. At 0.8 high, a roll overlaps the list's edge by
    // 0.15, so no gap shows where the rows are cut.
    screen.Plate("roll", "map_roll", {kSheetX, kListY + end * (kListHeight / 2 + 0.25f)}, {27.2f, 0.8f})
        .AtDepth(-5);
  }
  handler.packageScrollableArea =
      RowList(screen, "packages", {kPackagesX, kListY}, {10.2f, kListHeight}, 1.2f);
  handler.levelScrollableArea = RowList(screen, "levels", {1.1f, kListY}, {12.6f, kListHeight}, 1.4f);
  handler.navigation = AddNavigation(screen);
}

// The package on show: its waters behind everything, its picture and its name.
void AddPostcard(const Node& screen, PackageSceneHandler& handler) {
  Sprite& waters = screen.Image("waters", JourneyBackground(0)).AtDepth(10).Get<Sprite>();
  const Node postcard = screen.Group("postcard", {kSideX, 4.5f}).Turned(-3);
  Sprite& picture = postcard.Image("picture", "package_0").Get<Sprite>();
  Label& name = postcard.Text("name", {}, {0, -3.45f}, kTitle.Sized(1), 7.6f).Get<Label>();
  // The references stay good after this function returns because they name components of the
  // scene, not locals. Until the first call the scene shows package 0.
  handler.OnPackageShown.Add(picture, [&waters, &picture, &name](const Data::Pack& pack) {
    waters.SetSprite(JourneyBackground(pack.index));
    picture.SetSprite(PackagePicture(pack.index));
    name.SetText(PackageName(pack.index));
  });
}

void AddTopBar(const Node& screen, PackageSceneHandler& handler) {
  AddCounters(screen, handler);
  CornerSettings(screen);
  const Node corner = screen.Pinned(Edge::TOP_RIGHT);
  corner.RoundButton("close", Hue::CORAL, "icon_home", {11.8f, kTopBarY}, 1.9f)
      .OnClick("OnClickClose")
      .Silent();
  const Node quest = corner.RoundButton("quest", Hue::BLUE, "icon_quest", kQuestButton, 1.9f);
  // One step nearer than the hint, so the button stays bright and can be tapped while the shade is
  // up.
  quest.OnClick("OnClickQuest").Silent().AtDepth(kHintDepth - 1)["icon"].Fit(Vec2(1.3f));
  handler.questBadge = AttentionBadge(quest, {0.8f, 0.6f});
}

// Shades everything but the quest button, which stands in front of it.
Node AddQuestHint(const Node& screen) {
  // Pinned to the same corner as the quest button, so the hand keeps pointing at it whatever the
  // width of the view.
  const Node hint = screen.Pinned(Edge::TOP_RIGHT).Group("hint").AtDepth(kHintDepth).Hidden();
  hint.TapArea("shade").Add<engine::Veil>(kVeil);
  // Beside the map, over the postcard, so that no level of the map is hidden.
  hint.Image("wobba", "wobba_point", {13.4f, -1.7f});
  hint.SpeechBubble("bubble", Key("map_quest_hint"), {13.4f, 3.2f}, {8.2f, 4}, -1.4f);
  const Node hand = hint.Image("hand", "tutorial_hand", kQuestButton + Vec2(0.8f, -2.3f)).AtDepth(-2);
  // Comes after the hand is placed, since Bobbing takes the current height as its rest.
  Bobbing(hand, 0.45f, 1);
  return hint;
}

}  // namespace

void BuildPackageScene(Object& root) {
  auto& handler = root.Add<PackageSceneHandler>();
  const Node screen = SceneFrame(root, handler);
  AddLists(screen, handler);
  AddPostcard(screen, handler);
  SceneMascot(screen, "wobba_map", {kSideX, -6.9f}).Scaled(0.82f).Mirrored();
  AddOfferButtons(screen, handler, {15.5f, -2.1f});
  AddTopBar(screen, handler);
  handler.tutorialObj = AddQuestHint(screen);
}
