#pragma once

#include "meta/lobby_scene_handler.h"

class LevelWidget;
class PackageSceneNavigation;
class PackageWidget;
class UIScrollableArea;

// The level map: the packages in one list and the levels of the selected one in another. After a first clear
// it celebrates and then offers the next level by itself.
class PackageSceneHandler : public LobbySceneHandler {
 public:
  static constexpr const char* kName = "PackageScene";

  // The scene's parameter: why the player comes.
  enum class STATE { NONE, LEVELCLEAR, PACKCLEAR };

  const ClassTable& Class() const override;
  void OnEnterScene(const Value& param) override;
  void OnLeaveScene() override;
  void OnEscape() override;
  void OnClickQuest() override;
  void OnClickClose();

  Ref<UIScrollableArea> packageScrollableArea, levelScrollableArea;
  Ref<PackageSceneNavigation> navigation;
  // The hint that leads to the quest button.
  Ref<Object> tutorialObj;
  // Raised with the package whose levels are put on show.
  Event<const Data::Pack&> OnPackageShown;

 private:
  bool IsBusy() const override { return isAnimation; }

  void Init();
  void CreatePackage();
  PackageWidget& AddPackageCard();
  void ScrollToSelectedPackage();
  void CreateLevel(int packIndex);
  Object& QuestButton() const;
  void SetTutorial();
  void EndTutorial();

  void OnPackageClickEvent(int index);
  void OnLevelClickEvent(int index);
  void OnCallbackPackageScrollChange();

  Routine CoUnlockAnimation();
  Routine CoLevelClearAnimation();
  Routine CoOfferLevel(int levelIndex);
  void OpenReadyPopup(int levelIndex);
  const Data::Level* SelectedLevel(int levelIndex) const;

  std::vector<Ref<PackageWidget>> packageList;
  std::vector<Ref<LevelWidget>> levelList;
  int selectedPackageIndex = 0;
  bool isAnimation = false;
  bool isTutorial = false;
  STATE state = STATE::NONE;
};
