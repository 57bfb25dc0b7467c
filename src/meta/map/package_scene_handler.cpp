/*
 * Runs the map scene: fills the package and level lists from the loaded data, keeps one package
 * selected and turns a tap on a level into the ready popup. The entry state is stored before the
 * lists are built, because it decides which level row is left for its animation and which routine
 * starts. Taps arrive through static events of the row classes, so the scene subscribes on
 * entering and unsubscribes on leaving. isAnimation and isTutorial both block the back key, and an
 * automatic offer waits until the tutorial has ended.
 */
#include "meta/map/package_scene_handler.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/sound/tn_sound_helper.h"
#include "meta/home/main_scene_handler.h"
#include "meta/list_rows.h"
#include "meta/map/level_widget.h"
#include "meta/map/package_scene_navigation.h"
#include "meta/map/package_widget.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_popup_handler.h"
#include "monetisation/offers/ads_free_popup_handler.h"
#include "play/ready/ready_popup_handler.h"
#include "ui/animation/pudding_animation.h"
#include "ui/input/touch_ui_item.h"
#include "ui/layout/custom_stretcher.h"

namespace {

// The layout of one of the two lists.
struct Column {
  float pitch;
  // A little more than the pitch, which leaves room at the end.
  float lengthPerRow;
  // How many rows stay in view above the one that the list scrolls to.
  int rowsAbove;

  void Place(Component& row, int index) const {
    row.GetTransform().SetLocalPosition({0, -pitch * index, -0.5f});
  }
  // The content length grows with the rows, and the target is an offset in the same units. For
  // packages, focus 5 gives (5 - 3) * 2.4 = 4.8; a focus of 1 gives -4.8, which is passed on as it
  // is.
  void Fit(UIScrollableArea& list, size_t rows, int focus) const {
    list.SetContentLength(lengthPerRow * rows);
    ScrollListTo(list, (focus - rowsAbove) * pitch);
  }
};

constexpr Column kPackages{2.4f, 2.5f, 3};
constexpr Column kLevels{2.7f, 2.9f, 2};

const std::vector<Data::Pack>& Packs() { return DataContainer::Data().packs; }
const Data::SaveData::Record& Progress() { return DataContainer::Data().gameData.record(); }

}  // namespace

const ClassTable& PackageSceneHandler::Class() const {
  using Self = PackageSceneHandler;
  static const ClassTable table = Describe<Self>("PackageSceneHandler", LobbySceneHandler::Class())
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Property("selectedPackageIndex", &Self::selectedPackageIndex)
                                      .Property("isAnimation", &Self::isAnimation)
                                      .Property("isTutorial", &Self::isTutorial);
  return table;
}

void PackageSceneHandler::OnEnterScene(const Value& param) {
  UpdateOfferStates();
  isAnimation = false;
  state = param.Or(STATE::NONE);
  PackageWidget::OnClickEvent.Add(*this, &PackageSceneHandler::OnPackageClickEvent);
  LevelWidget::OnClickEvent.Add(*this, &PackageSceneHandler::OnLevelClickEvent);
  ShowCounters();
  Init();
  CreatePackage();
  // Attached after CreatePackage, since the callback reads the selected card and needs the list to
  // be filled.
  packageScrollableArea->OnScroll.Add(*this, [this](UIScrollableArea&) { OnCallbackPackageScrollChange(); });
  CustomStretcher::Instance().ChangeBG("package");
  UpdateQuestBadge();
  QueueOffers();
  RefreshOfferButtons();
}

// Stops the routines as well, as one may still be waiting to queue a popup for this scene.
void PackageSceneHandler::OnLeaveScene() {
  LobbySceneHandler::OnLeaveScene();
  StopAllRoutines();
  PackageWidget::OnClickEvent.Remove(*this);
  LevelWidget::OnClickEvent.Remove(*this);
  packageScrollableArea->OnScroll.Remove(*this);
}

void PackageSceneHandler::OnEscape() {
  if (!isAnimation && !isTutorial) Scene::ChangeTo(MainSceneHandler::kName);
}

void PackageSceneHandler::OnClickClose() {
  if (AcceptPress()) Scene::ChangeTo(MainSceneHandler::kName);
}

// While the hint is up, the press ends it and opens the quests with their own hint. Ending it also
// lets a waiting CoOfferLevel go on.
void PackageSceneHandler::OnClickQuest() {
  if (!isTutorial) return LobbySceneHandler::OnClickQuest();
  TNSoundHelper::Play("btn_click");
  EndTutorial();
  OpenQuests(QuestPopupHandler::kWithHint);
}

// The old rows go back before new ones are made, because AddPackageCard takes each card's place
// from the length of packageList.
void PackageSceneHandler::Init() {
  GiveBackRows(packageList);
  GiveBackRows(levelList);
  levelScrollableArea->GetObject().SetActive(false);
}

void PackageSceneHandler::CreatePackage() {
  const int count = std::ssize(Packs());
  // A stored index past the end selects the last package: 20 with 20 packages becomes 19. Without
  // packages the upper bound stays 0, as clamp needs a range that is not reversed.
  selectedPackageIndex = std::clamp(Progress().currentPackageIndex, 0, std::max(0, count - 1));
  for (int i = 0; i < count; ++i) AddPackageCard().SetInfo(i, Packs()[i]);
  AddPackageCard().SetComingsoon();
  ScrollToSelectedPackage();
  SetTutorial();
  // Without packages there is only the coming-soon card, so there are no levels to show and
  // nothing to animate.
  if (count == 0) return;

  packageList[selectedPackageIndex]->SetSelect(true);
  CreateLevel(selectedPackageIndex);
  if (state == STATE::PACKCLEAR) StartRoutine(CoUnlockAnimation());
  if (state == STATE::LEVELCLEAR) StartRoutine(CoLevelClearAnimation());
}

// The card is placed before it is pushed, so the length is still its own index: the first lies at
// 0, the second at -2.4.
PackageWidget& PackageSceneHandler::AddPackageCard() {
  auto& card = TakeRow<PackageWidget>(*packageScrollableArea);
  kPackages.Place(card, std::ssize(packageList));
  packageList.push_back(card);
  return card;
}

// SetInfo comes last and hides the banner, whatever a scroll callback may have shown in between.
void PackageSceneHandler::ScrollToSelectedPackage() {
  kPackages.Fit(*packageScrollableArea, packageList.size(), selectedPackageIndex);
  navigation->SetInfo(selectedPackageIndex);
}

// Rows in levelList are reused, and more are taken once the index reaches its end: with five rows
// and eight levels, rows 5 to 7 are new.
void PackageSceneHandler::CreateLevel(int packIndex) {
  const Data::Pack& pack = Packs()[packIndex];
  levelScrollableArea->GetObject().SetActive(true);
  GiveBackRows(levelList, pack.levels.size());
  for (int i = 0; i < std::ssize(pack.levels); ++i) {
    if (i == std::ssize(levelList)) levelList.push_back(TakeRow<LevelWidget>(*levelScrollableArea));
    kLevels.Place(*levelList[i], i);
    // After a clear the stored index is already that of the next level: with 4 stored, row 3 was
    // just cleared. Its info is left to StarAnimation, which CoLevelClearAnimation starts.
    const bool awaitsStars = state == STATE::LEVELCLEAR && i + 1 == Progress().currentLevelIndex;
    if (!awaitsStars) levelList[i]->SetInfo(i, pack.levels[i]);
  }
  const bool isCurrent = packIndex == Progress().currentPackageIndex;
  // A package other than the player's current one opens at its first level.
  kLevels.Fit(*levelScrollableArea, levelList.size(), isCurrent ? Progress().currentLevelIndex : 0);
  OnPackageShown.Raise(pack);
}

Object& PackageSceneHandler::QuestButton() const {
  return questBadge->GetInParents<TouchUIItem>()->GetObject();
}

void PackageSceneHandler::SetTutorial() {
  if (!CMR::QuestManager::Instance().IsHintDue()) return EndTutorial();
  isTutorial = true;
  tutorialObj->SetActive(true);
  auto& pulse = QuestButton().GetOrAdd<PuddingAnimation>();
  pulse.targetScale = Vec2(1.1f);
  // It reads its scale as it starts.
  pulse.SetEnabled(false);
  pulse.SetEnabled(true);
}

// The scale is set back by hand, as the pulse may be removed in the middle of a swing.
void PackageSceneHandler::EndTutorial() {
  isTutorial = false;
  tutorialObj->SetActive(false);
  Object& button = QuestButton();
  if (auto* pulse = button.Get<PuddingAnimation>()) pulse->Destroy();
  button.GetTransform().SetLocalScale(1);
}

void PackageSceneHandler::OnPackageClickEvent(int index) {
  if (!AcceptPress()) return;
  packageList[selectedPackageIndex]->SetSelect(false);
  packageList[index]->SetSelect(true);
  selectedPackageIndex = index;
  // Cleared before CreateLevel, which would otherwise leave a row without its info for an
  // animation that does not run again.
  state = STATE::NONE;
  CreateLevel(index);
  ScrollToSelectedPackage();
}

void PackageSceneHandler::OnLevelClickEvent(int index) {
  if (AcceptPress()) OpenReadyPopup(index);
}

// Goes by the card's height in the world, which changes as the list scrolls, and not by its fixed
// place within the list.
void PackageSceneHandler::OnCallbackPackageScrollChange() {
  const float cardY = packageList[selectedPackageIndex]->GetTransform().Position().y;
  navigation->SetMask(PackageSceneNavigation::StateFor(cardY));
}

// isAnimation stays set through the pause and the offer; CoOfferLevel clears it at the end.
Routine PackageSceneHandler::CoUnlockAnimation() {
  isAnimation = true;
  co_await Seconds{1};
  Routine offer = CoOfferLevel(0);
  co_await offer;
}

Routine PackageSceneHandler::CoLevelClearAnimation() {
  // A stored index of 4 means that level 3 was cleared. One of 0 or less gives -1, for which
  // SelectedLevel returns null.
  const int cleared = std::max(0, Progress().currentLevelIndex) - 1;
  const Data::Level* level = SelectedLevel(cleared);
  // This way out comes before isAnimation is set, since no CoOfferLevel would follow to clear it.
  if (!level) {
    Scene::Unlock();
    co_return;
  }
  isAnimation = true;
  Routine stars = levelList[cleared]->StarAnimation(cleared, *level).WaitForEnd();
  co_await stars;
  co_await Seconds{0.5f};
  Routine offer = CoOfferLevel(cleared + 1);
  co_await offer;
}

// The ads-free popup is queued ahead of the ready popup. After the last level of a package
// OpenReadyPopup finds nothing to offer, but isAnimation is still cleared, so the back key works
// again.
Routine PackageSceneHandler::CoOfferLevel(int levelIndex) {
  while (isTutorial) co_await NextFrame{};
  if (AdsFreePopupHandler::CanShowAdsFreePopup()) Scene::QueuePopup("AdsFreePopup");
  OpenReadyPopup(levelIndex);
  isAnimation = false;
}

void PackageSceneHandler::OpenReadyPopup(int levelIndex) {
  const Data::Level* level = SelectedLevel(levelIndex);
  if (level) Scene::QueuePopup(ReadyPopupHandler::kName, *level, ThenStartLevel(*level));
}

// Looks in the selected package, not the player's current one. The pointer leads into the loaded
// data and lasts as long as that vector is left alone.
const Data::Level* PackageSceneHandler::SelectedLevel(int levelIndex) const {
  const std::vector<Data::Level>& levels = Packs()[selectedPackageIndex].levels;
  return levelIndex >= 0 && levelIndex < std::ssize(levels) ? &levels[levelIndex] : nullptr;
}
