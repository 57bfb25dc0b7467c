/*
 * Ties the names of the screens and templates outside a level to the functions that build them.
 * Scenes, popups and the overlay go to Screens, while list rows go to engine::Templates.
 */
#include "scenes/content.h"
#include "scenes/meta/meta_screens.h"
#include "scenes/screens.h"

void RegisterMetaContent() {
  Screens::AddScene("MainScene", BuildMainScene);
  Screens::AddScene("PackageScene", BuildPackageScene);
  // These two are rows made to stand inside a scroll list, so they are templates and not screens
  // of their own.
  engine::Templates::Register("PackageWidget", BuildPackageWidget);
  engine::Templates::Register("LevelWidget", BuildLevelWidget);

  Screens::AddPopup("QuestPopup", BuildQuestPopup);
  Screens::AddOverlay("QuestOverlay", BuildQuestOverlay);
  engine::Templates::Register("Quest", BuildQuestWidget);

  Screens::AddPopup("Daily7RewardPopup", BuildDaily7RewardPopup);
  Screens::AddPopup("DailyRewardPopup", BuildDailyRewardPopup);
  Screens::AddPopup("WelcomebackPopup", BuildWelcomebackPopup);
  Screens::AddPopup("UpdatePopup", BuildUpdatePopup);

  Screens::AddPopup("SettingPopup", BuildSettingPopup);
  Screens::AddPopup("QuitPopup", BuildQuitPopup);
  Screens::AddPopup("StoreUpdatePopup", BuildStoreUpdatePopup);
  Screens::AddPopup("NetworkErrorPopup", BuildNetworkErrorPopup);
  Screens::AddPopup("PageNoticePopup", BuildPageNoticePopup);
}
