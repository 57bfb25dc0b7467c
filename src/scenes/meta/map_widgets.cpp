/*
 * Builds the two row templates of the map: a card for a package and a waypoint for a level. Each
 * builder adds its widget component to the root, lays out the nodes and stores in the widget those
 * it will need, so the widget can change them without a search. What depends on a level's index is
 * left open at build time and set by Waypoint::Show whenever the widget raises OnShown.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/map/level_widget.h"
#include "meta/map/package_widget.h"
#include "scenes/kit/kit.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;

namespace {

// The levels are stones on a trail that swings from side to side, each with a sign on its outer side.
constexpr float kStoneX = 1.6f;
constexpr float kSignX = 4.4f;
constexpr Vec2 kSignSize{3.7f, 2.5f};
constexpr Color kWalked = Color::Hex(0xee5566);
constexpr Color kUnwalked = Color::Hex(0xcfae78);

// What stands across the trail from a level.
constexpr std::array kOrnaments = {"deco_starfish", "deco_fish_orange", "deco_clam",       "deco_crab",
                                   "deco_turtle",   "deco_jelly",       "deco_fish_violet"};

struct Waypoint {
  // Even levels stand on the left: index 0 gives side -1, so the stone goes to -1.6 and the sign
  // to -4.4, and index 1 puts them at 1.6 and 4.4. Each property is written on every call, so
  // nothing is left over from an index shown before.
  void Show(int index, bool isOpen) const {
    const float side = index % 2 == 0 ? -1 : 1;
    stone->SetLocalX(side * kStoneX);
    sign->SetLocalX(side * kSignX);
    // These are drawn for a stone on the right.
    surroundings->SetLocalScale({side, 1, 1});
    trail->GetObject().SetActive(index > 0);
    trail->SetColor(isOpen ? kWalked : kUnwalked);
    // The seven ornaments repeat, so index 7 gets the same one as index 0.
    ornament->SetSprite(kOrnaments[index % kOrnaments.size()]);
    Node(ornament->GetObject()).Fit({2.3f, 1.7f});
  }

  Ref<Transform> stone, sign, surroundings;
  Ref<Sprite> trail, ornament;
};

Node AddSign(const Node& row, LevelWidget& widget) {
  const Node sign = row.Group("sign");
  sign.Plate("bg", "row", {}, kSignSize);
  widget.imgSelect = sign.Plate("pressed", "row_gold", {}, kSignSize).Hidden();
  widget.levelName = sign.Text("label", {}, {0, 0.6f}, kHeading.Sized(0.74f), 3.2f);
  for (int i = 0; i < 3; ++i) {
    // The places run -1.02, 0, 1.02. A full star lies just in front of its empty slot, and both
    // vectors fill in the same order, so one index means one place.
    const Vec2 place{1.02f * (i - 1), -0.38f};
    widget.bg_stars.push_back(sign.Icon("slot", "icon_star_empty", place, 1.15f));
    widget.stars.push_back(sign.Icon("star", "icon_star", place, 1.15f).AtDepth(-0.1f));
  }
  return sign;
}

Node AddStone(const Node& row, LevelWidget& widget) {
  const Node stone = row.Group("stone").Scaled(1.35f);
  const Node face = stone.Plate("play", "btn_play_s", {}, {1.6f, 1.55f});
  widget.btnPlayBg = face;
  widget.btnPlayIcon = face.Icon("icon", "icon_play", {0, 0.08f}, 0.9f);
  return stone;
}

}  // namespace

void BuildPackageWidget(Object& root) {
  constexpr Vec2 kSize{10, 2.3f};
  constexpr Vec2 kPicture{-3.55f, 0.05f};
  constexpr Vec2 kPictureSize{2.6f, 2};
  auto& widget = root.Add<PackageWidget>();
  const Node card =
      Node(root, widget).BareButton("card", {}, kSize).InList().OnClick("OnClickWidget").Silent();
  widget.unselectObj = card.Plate("unselected", "map_card_blue", {}, kSize);
  widget.SelectObj = card.Plate("selected", "map_card_gold", {}, kSize);
  const Node shadow = card.Plate("shadow", "map_card_locked", {}, kSize);
  widget.picture = card.Plate("picture", "package_0", kPicture, kPictureSize);
  // Built 2.5 times too large and scaled by 0.4, which gives 2.5 by 1.9 with finer corners. As a
  // child of the shadow it comes and goes with the lock.
  shadow.Plate("shade", "rounded", kPicture, (kPictureSize - 0.1f) * 2.5f)
      .Scaled(0.4f)
      .Tinted(kInk.WithAlpha(0.35f))
      .AtDepth(-0.05f);
  shadow.Icon("lock", "icon_lock", kPicture + Vec2(0.95f, -0.45f), 1.1f).AtDepth(-0.1f);
  widget.shadow = shadow;
  widget.packName = card.Text("label", {}, {1.3f, 0.1f}, kTitle.Sized(0.82f), 6.5f);
}

void BuildLevelWidget(Object& root) {
  auto& widget = root.Add<LevelWidget>();
  // It hangs on the root, behind the row, and is mirrored about x = 0. The glow drawn at 1.6
  // therefore lands at -1.6 for an even level, right behind its stone.
  const Node surroundings = Node(root).Group("surroundings").AtDepth(0.2f);
  const Node trail = surroundings.Image("trail", "map_trail", {0, 1.35f});
  const Node ornament = surroundings.Image("ornament", kOrnaments[0], {-4.2f, 0});
  const Node nextMark = surroundings.Group("nextMark").Hidden();
  nextMark.Icon("glow", "glow", {kStoneX, 0}, 4.6f).Tinted(Color::Hex(0xffbe2e));
  nextMark.Icon("wobba", "wobba_point", {-3.1f, 0}, 3.1f);
  widget.nextMark = nextMark;
  widget.ornament = ornament;

  const Node row =
      Node(root, widget).BareButton("row", {}, {12.4f, 2.55f}).InList().OnClick("OnClickWidget").Silent();
  const Node sign = AddSign(row, widget);
  // The values must keep the order of the fields: the first three are all transforms, so a swap
  // would still compile.
  const Waypoint waypoint{AddStone(row, widget), sign, surroundings, trail, ornament};
  // The waypoint is captured by value because the local one is gone once the builder returns.
  widget.OnShown.Add(widget, [waypoint](int index, bool isOpen) { waypoint.Show(index, isOpen); });
}
