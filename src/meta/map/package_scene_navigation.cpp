/*
 * Names the selected package on a banner and puts it at the top or bottom, or hides it. SetInfo
 * sets the name and hides the banner; SetMask then shows it for a state worked out by StateFor.
 */
#include "meta/map/package_scene_navigation.h"

#include "engine/text/label.h"
#include "meta/package_name.h"

namespace {

constexpr float kHighestCard = 6.24f;
constexpr float kLowestCard = -6.46f;
constexpr Vec3 kTopPlace{0, 0, -3};
constexpr Vec3 kBottomPlace{0, -12.6f, -3};

}  // namespace

// The limits themselves still count as in view: 6.24 gives NONE, 7 gives TOP and -7 gives BOTTOM.
PackageSceneNavigation::STATE PackageSceneNavigation::StateFor(float cardY) {
  if (cardY > kHighestCard) return STATE::TOP;
  return cardY < kLowestCard ? STATE::BOTTOM : STATE::NONE;
}

const ClassTable& PackageSceneNavigation::Class() const {
  static const ClassTable table =
      Describe<PackageSceneNavigation>("PackageSceneNavigation", Component::Class());
  return table;
}

void PackageSceneNavigation::SetInfo(int index) {
  packageName->SetText(PackageName(index));
  SetMask(STATE::NONE);
}

void PackageSceneNavigation::SetMask(STATE state) {
  masks[0]->SetActive(state == STATE::TOP);
  masks[1]->SetActive(state == STATE::BOTTOM);
  parent->SetActive(state != STATE::NONE);
  parent->GetTransform().SetLocalPosition(state == STATE::BOTTOM ? kBottomPlace : kTopPlace);
}
