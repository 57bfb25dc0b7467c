/*
 * Shows one level of the map on a reusable widget. SetInfo gives it its resting look,
 * StarAnimation the look of a level just cleared; both begin with Init, which removes what the
 * previous level left behind. Showing the stars marks the level as celebrated in its record.
 */
#include "meta/map/level_widget.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/localization/localization_manager.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "platform/core/profile.h"
#include "ui/input/touch_ui_item.h"

namespace {

constexpr float kStarSeconds = 0.35f;
// Half a star's duration, so neighbours overlap: three stars start at 0, 0.175 and 0.35 seconds
// and the last lands at 0.7.
constexpr float kStarInterval = 0.175f;

void MarkCelebrated(const Data::Level& level) {
  // The exchange returns the old flag, so the record is saved only the first time.
  if (!std::exchange(level.record().isClearAnimation, true)) level.SaveContext();
}

void Pose(Sprite& star, float scale, float angle, float alpha) {
  star.GetTransform().SetLocalScale(scale);
  star.GetTransform().SetLocalEulerAngles({0, 0, angle});
  star.SetColor(kWhite.WithAlpha(alpha));
}

}  // namespace

const ClassTable& LevelWidget::Class() const {
  static const ClassTable table = Describe<LevelWidget>("LevelWidget", TNRecycler::Class())
                                      .Message("OnClickWidget", &LevelWidget::OnClickWidget)
                                      .Property("Index", &LevelWidget::Index)
                                      .Property("isOpen", &LevelWidget::IsOpen);
  return table;
}

void LevelWidget::Awake() {
  TouchUIItem& uiItem = *Ref(GetObject().GetInChildren<TouchUIItem>(Inactive::INCLUDE));
  uiItem.OnDownUIItem.Add(*this, [this](TouchUIItem&) { Down(); });
  uiItem.OnUpUIItem.Add(*this, [this](TouchUIItem&) { Up(); });
}

void LevelWidget::Release() {
  // The bounce is endless and would otherwise go on after the widget is released.
  KillAnimation();
  TNRecycler::Release();
  Up();
}

void LevelWidget::Init(int index) {
  KillAnimation();
  Up();
  levelIndex = index;
  levelName->SetText(Localized("package_level", index + 1));
  for (const Ref<Sprite>& star : stars) {
    star->GetObject().SetActive(false);
    // A star animation that was cut short leaves its stars enlarged, turned or transparent.
    Pose(*star, 1, 0, 1);
  }
}

void LevelWidget::SetInfo(int index, const Data::Level& level) {
  Init(index);
  const auto& save = DataContainer::Data().gameData.record();
  const auto& record = level.record();
  const bool isInCurrentPackage = level.packIndex == save.currentPackageIndex;
  // With the save at package 2, level index 5, that level is next until cleared. Index 6 is locked
  // unless cleared, all of package 1 is open, and package 3 stays locked whatever its records say.
  const bool isNext = isInCurrentPackage && !record.isClear && index == save.currentLevelIndex;
  const bool isClear = level.packIndex <= save.currentPackageIndex && record.isClear;

  ShowOpen(isNext || isClear || level.packIndex < save.currentPackageIndex);
  // Must follow Init, which stops any bounce and takes the mark away.
  if (isNext) AnimationBounce();
  if (!isClear) return;
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->GetObject().SetActive(i < record.starCount);
  if (isInCurrentPackage) MarkCelebrated(level);
}

void LevelWidget::ShowOpen(bool open) {
  isOpen = open;
  btnPlayBg->SetSprite(isOpen ? "btn_play_s" : "btn_lock_s");
  btnPlayIcon->SetSprite(isOpen ? "icon_play" : "icon_lock");
  for (const Ref<Sprite>& slot : bg_stars) slot->SetColor(kWhite.WithAlpha(isOpen ? 0.5f : 0.25f));
  levelName->SetAlpha(isOpen ? 1 : 0.25f);
  OnShown.Raise(levelIndex, isOpen);
}

Tween LevelWidget::StarAnimation(int index, const Data::Level& level) {
  Init(index);
  ShowOpen(true);
  MarkCelebrated(level);
  const Sequence sequence(*this);
  // Bounded by both the stars earned and the stars the widget has.
  for (int i = 0; i < std::min<int>(level.record().starCount, std::ssize(stars)); ++i) {
    Sprite& star = *stars[i];
    // Starts at triple size, turned by 60 degrees and invisible.
    Pose(star, 3, 60, 0);
    star.GetObject().SetActive(true);
    // The rotation takes the shortest way, so from 60 to 360 it turns back by 60 degrees instead
    // of forward by 300.
    sequence.Insert(i * kStarInterval, tween::Scale(star.GetTransform(), 1, kStarSeconds))
        .Insert(i * kStarInterval, tween::Tint(star, kWhite, kStarSeconds))
        .Insert(i * kStarInterval, tween::LocalRotate(star.GetTransform(), {0, 0, 360}, kStarSeconds));
  }
  // Kept so that KillAnimation can stop it when the widget is reused.
  return starAnimation = sequence.SetId("ani_star");
}

void LevelWidget::MarkAsNext(bool isNext) {
  nextMark->SetActive(isNext);
  ornament->SetActive(!isNext);
}

void LevelWidget::AnimationBounce() {
  MarkAsNext(true);
  // Half a second up to 1.1 and half a second back, repeated until KillAnimation ends it by its
  // id.
  Sequence(*this)
      .Append(tween::Scale(btnPlayBg->GetTransform(), 1.1f, 0.5f))
      .Append(tween::Scale(btnPlayBg->GetTransform(), 1, 0.5f))
      .SetLoops(Tween::kEndless, Loop::YOYO)
      .SetId(BounceId());
}

void LevelWidget::KillAnimation() {
  Tweens::Kill(BounceId());
  starAnimation.Kill();
  MarkAsNext(false);
  // A bounce stopped midway leaves the button between 1 and 1.1.
  btnPlayBg->GetTransform().SetLocalScale(1);
}

void LevelWidget::OnClickWidget() {
  // A locked level answers only while cheats are enabled.
  if (isOpen || Tarnwick::Profile::IsEnableCheat()) OnClickEvent.Raise(levelIndex);
}
