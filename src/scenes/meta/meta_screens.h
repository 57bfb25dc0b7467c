#pragma once

#include "engine/prelude.h"

// The builders of the home screen, the map, the quests, the gifts and the settings.

void BuildMainScene(Object& root);
void BuildPackageScene(Object& root);
void BuildPackageWidget(Object& root);
void BuildLevelWidget(Object& root);

void BuildQuestPopup(Object& root);
void BuildQuestWidget(Object& root);
void BuildQuestOverlay(Object& root);

void BuildDaily7RewardPopup(Object& root);
void BuildDailyRewardPopup(Object& root);
void BuildWelcomebackPopup(Object& root);
void BuildUpdatePopup(Object& root);

void BuildSettingPopup(Object& root);
void BuildQuitPopup(Object& root);
void BuildStoreUpdatePopup(Object& root);
void BuildNetworkErrorPopup(Object& root);
void BuildPageNoticePopup(Object& root);
