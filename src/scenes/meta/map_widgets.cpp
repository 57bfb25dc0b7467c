#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/map/level_widget.h"
#include "meta/map/package_widget.h"
#include "scenes/kit/kit.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;

void BuildPackageWidget(Object& root) {
  constexpr Vec2 kSize{10, 2.3f};
  constexpr Vec2 kPicture{-3.2f, 0.08f};
  auto& widget = root.Add<PackageWidget>();
  const Node card =
      Node(root, widget).BareButton("card", {}, kSize).InList().OnClick("OnClickWidget").Silent();
  widget.unselectObj = card.Plate("unselected", "btn_blue_m", {}, kSize);
  widget.SelectObj = card.Plate("selected", "btn_gold_m", {}, kSize);
  widget.picture = card.Plate("picture", "package_0", kPicture, {2.2f, 1.69f});
  const Node shadow = card.Plate("shadow", "btn_grey_m", {}, kSize).Tinted(kWhite.WithAlpha(0.85f));
  shadow.Icon("lock", "icon_lock", kPicture, 1.3f);
  widget.shadow = shadow;
  widget.packName = card.Text("label", {}, {1.3f, 0.14f}, kTitle.Sized(0.9f), 6.2f);
}

void BuildLevelWidget(Object& root) {
  constexpr Vec2 kSize{12.4f, 2.55f};
  auto& widget = root.Add<LevelWidget>();
  const Node row = Node(root, widget).BareButton("row", {}, kSize).InList().OnClick("OnClickWidget").Silent();
  row.Plate("bg", "row", {}, kSize);
  widget.imgSelect = row.Plate("pressed", "row_gold", {}, kSize).Hidden();
  widget.levelName = row.Text("label", {}, {-5.5f, 0.1f}, kHeading.Sized(0.95f), 3.9f).AlignedLeft();
  for (int i = 0; i < 3; ++i) {
    const Vec2 place{-0.7f + 1.45f * i, 0.08f};
    widget.bg_stars.push_back(row.Icon("slot", "icon_star_empty", place, 1.5f));
    widget.stars.push_back(row.Icon("star", "icon_star_big", place, 1.5f).AtDepth(-0.1f));
  }
  const Node face = row.Plate("play", "btn_play_s", {4.55f, 0.03f}, {2.5f, 1.55f});
  widget.btnPlayBg = face;
  widget.btnPlayIcon = face.Icon("icon", "icon_play", {0, 0.08f}, 1);
}
