#pragma once

#include "core/data/records.h"
#include "core/pool/tn_recycler.h"

// One row of the map's level list: the level's number, its stars, and a button face that is locked, open, or
// bouncing for the level that comes next.
class LevelWidget : public TNRecycler {
 public:
  static constexpr const char* kPoolItem = "LevelWidget";

  // With the index of a level whose tap counts.
  static inline Event<int> OnClickEvent;

  const ClassTable& Class() const override;
  void Release() override;

  void SetInfo(int index, const Data::Level& level);
  // Shows a level that was just cleared, with its stars dropping into place.
  Tween StarAnimation(int index, const Data::Level& level);
  void OnClickWidget();
  int Index() const { return levelIndex; }
  bool IsOpen() const { return isOpen; }

  Ref<Label> levelName;
  std::vector<Ref<Sprite>> stars, bg_stars;
  Ref<Sprite> btnPlayBg, btnPlayIcon;
  // Shows while the row is pressed.
  Ref<Object> imgSelect;
  // The first takes the place of the second beside the level that comes next.
  Ref<Object> nextMark, ornament;
  // With the level's index and whether it is open, for a look that depends on them.
  Event<int, bool> OnShown;

 private:
  void Awake() override;
  void Init(int index);
  void ShowOpen(bool open);
  void AnimationBounce();
  void KillAnimation();
  void MarkAsNext(bool isNext);
  std::string BounceId() const { return fmt::format("{}_bounce", InstanceId()); }
  void Down() { imgSelect->SetActive(true); }
  void Up() { imgSelect->SetActive(false); }

  int levelIndex = 0;
  bool isOpen = true;
  Tween starAnimation;
};
