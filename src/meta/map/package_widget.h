#pragma once

#include "core/data/records.h"
#include "core/pool/tn_recycler.h"

// One card of the map's package list. Those beyond the player's place are dimmed and take no taps.
class PackageWidget : public TNRecycler {
 public:
  static constexpr const char* kPoolItem = "PackageWidget";
  static constexpr int kComingSoonIndex = 99;

  // With the index of a card whose tap counts.
  static inline Event<int> OnClickEvent;

  const ClassTable& Class() const override;
  void Release() override;

  void SetInfo(int index, const Data::Pack& pack);
  void SetComingsoon();
  void SetSelect(bool isSelect);
  void OnClickWidget();
  Tween UnlockAnimation();
  int Index() const { return packIndex; }

  Ref<Label> packName;
  Ref<Sprite> picture;
  Ref<Object> shadow, unselectObj, SelectObj;

 private:
  void Show(std::string name, std::string_view sprite);
  bool IsBeyondReach() const;

  int packIndex = 0;
  bool isComingsoon = false;
};

// The sprite of a package's picture. Packages beyond those that were drawn borrow from the first ones.
std::string PackagePicture(int packIndex);
