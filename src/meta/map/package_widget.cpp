/*
 * Fills a package card and decides whether its taps count. SetInfo and SetComingsoon store the
 * index and the flag before they call Show, because the colour and the shadow depend on
 * IsBeyondReach, which reads both. A tap that counts raises the static OnClickEvent with the
 * card's index.
 */
#include "meta/map/package_widget.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/package_name.h"
#include "platform/core/profile.h"

// The remainder keeps the number within 0 to 15: package 17 uses picture 1, and a negative index
// uses picture 0.
std::string PackagePicture(int packIndex) {
  constexpr int kPictures = 16;
  return fmt::format("package_{}", std::max(0, packIndex) % kPictures);
}

const ClassTable& PackageWidget::Class() const {
  static const ClassTable table = Describe<PackageWidget>("PackageWidget", TNRecycler::Class())
                                      .Message("OnClickWidget", &PackageWidget::OnClickWidget)
                                      .Property("Index", &PackageWidget::Index)
                                      .Property("isComingsoon", &PackageWidget::isComingsoon);
  return table;
}

// UnlockAnimation changes the scale, so the card is set back before it is used again.
void PackageWidget::Release() {
  GetTransform().SetLocalScale(1);
  TNRecycler::Release();
}

void PackageWidget::SetInfo(int index, const Data::Pack&) {
  isComingsoon = false;
  packIndex = index;
  Show(PackageName(index), PackagePicture(index));
}

void PackageWidget::SetComingsoon() {
  isComingsoon = true;
  packIndex = kComingSoonIndex;
  Show(Localized("comingsoon_b"), "");
}

// Leaves the card unselected, so a caller selects it after filling it.
void PackageWidget::Show(std::string name, std::string_view sprite) {
  packName->SetText(std::move(name));
  packName->SetColor(kWhite.WithAlpha(IsBeyondReach() ? 0.7f : 1));
  picture->SetSprite(sprite);
  SetSelect(false);
}

void PackageWidget::SetSelect(bool isSelect) {
  SelectObj->SetActive(isSelect);
  unselectObj->SetActive(!isSelect);
  shadow->SetActive(!isSelect && IsBeyondReach());
}

// The cheat opens cards beyond reach, but not the coming-soon card.
void PackageWidget::OnClickWidget() {
  if (isComingsoon || (IsBeyondReach() && !Tarnwick::Profile::IsEnableCheat())) return;
  OnClickEvent.Raise(packIndex);
}

Tween PackageWidget::UnlockAnimation() {
  return Sequence(*this)
      .Append(tween::Scale(GetTransform(), {1.05f, 0.9f, 1}, 0.3f))
      .Append(tween::Scale(GetTransform(), {0.9f, 1.05f, 1}, 0.3f))
      .SetLoops(2, Loop::YOYO)
      .SetId("ani_unlock");
}

// With the player at package 4, card 4 is within reach and card 5 is not.
bool PackageWidget::IsBeyondReach() const {
  return isComingsoon || packIndex > DataContainer::Data().gameData.record().currentPackageIndex;
}
