// The top bar, and the ways out of the play scene.

#include "board/stock/deck_handler.h"
#include "core/data/save_records.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "meta/map/package_scene_handler.h"
#include "meta/popups/setting_popup_handler.h"
#include "meta/quests/quest_manager.h"
#include "platform/diagnostics/debugger.h"
#include "play/ready/ready_popup_handler.h"
#include "play/result/package_clear_popup_handler.h"
#include "play/result/result_popup_handler.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"

namespace {

using MapState = PackageSceneHandler::STATE;

void GoToMap(MapState state) { Scene::ChangeTo("PackageScene", state); }

bool IsAnswer(const std::string& result) {
  return Tarnwick::Diagnostics::Debugger::Assert(!result.empty(), "OnResultPopupCallback param is null");
}

}  // namespace

bool PlaySceneHandler::AcceptsMenus() const {
  return AcceptsInput() && !TutorialHandler::Instance().IsBlockButton();
}

void PlaySceneHandler::OnEscape() {
  // With an item in use, escape does nothing here.
  if (*UsingItem == ITEM::NONE && AcceptsMenus()) ShowSettingPopup();
}

void PlaySceneHandler::OnClickQuest() {
  if (!AcceptsMenus()) return;
  TNSoundHelper::Play("btn_click");
  // Quests may have paid out coins or been collected, so both displays are refreshed on closing.
  Scene::ShowPopup("QuestPopup", {}, [this](const Value&) {
    RedrawCoins(false);
    UpdateQuestBadge();
  });
}

void PlaySceneHandler::OnClickStore() {
  if (!AcceptsMenus()) return;
  TNSoundHelper::Play("btn_click");
  OpenStore({});
}

void PlaySceneHandler::OnClickSetting() {
  if (!AcceptsMenus()) return;
  TNSoundHelper::Play("btn_click");
  ShowSettingPopup();
}

void PlaySceneHandler::UpdateQuestBadge() {
  questBadge->SetActive(CMR::QuestManager::Instance().CanGetQuestCount() > 0);
}

// The last cards may land behind these popups. Then the result is due, and there is nothing left to quit.
void PlaySceneHandler::ShowSettingPopup() {
  // Held across both popups. It is released here if the player stays or the attempt has ended
  // meanwhile, and otherwise by OnQuitAnswer.
  Lock();
  Scene::QueuePopup("SettingPopup", SettingPopupHandler::STATE::PLAY, [this](const Value& answer) {
    const std::string destination = answer.Or<std::string>("");
    if (destination.empty() || *isGameOver) return Unlock();
    Scene::ShowPopup("PlayQuitPopup", destination, [this](const Value& choice) { OnQuitAnswer(choice); });
  });
}

void PlaySceneHandler::OnQuitAnswer(const Value& answer) {
  Unlock();
  const std::string destination = answer.Or<std::string>("");
  // Any answer but the two destinations means staying, and a finished attempt goes on to its
  // result instead.
  if (*isGameOver || (destination != "package" && destination != "main")) return;
  // Quitting is logged as a loss with the cards left in the stock. It does not pass through
  // ShowResultPopup, so CountInStreaks is not called for it.
  LogResult(false, DeckHandler::Instance().GetCardCount());
  destination == "package" ? GoToMap(MapState::NONE) : Scene::ChangeTo("MainScene");
}

void PlaySceneHandler::OnResultPopupChangeSceneCallback(const std::string& result) {
  if (!IsAnswer(result)) return;
  if (result == ResultPopupHandler::kNext) {
    // The map is asked to show the clear only while the level's record does not have it marked as
    // shown.
    LeaveForMap(!currentLeveldata.record().isClearAnimation);
  } else if (result == ResultPopupHandler::kPackageScene) {
    LeaveForMap(false);
  }
}

// Handles the answers that may open another popup before the scene is left.
// OnResultPopupChangeSceneCallback handles those that go straight to the map.
void PlaySceneHandler::OnResultPopupShowPopupCallback(const Value& param) {
  const std::string result = param.Or<std::string>("");
  if (!IsAnswer(result)) return;
  if (result == ResultPopupHandler::kPackageClear) {
    OpenChest([] { GoToMap(MapState::PACKCLEAR); });
  } else if (result == ResultPopupHandler::kReplay) {
    // A chest that is due is opened before the replay is offered, so replaying does not skip it.
    isChestDue ? OpenChest([this] { OfferReplay(); }) : OfferReplay();
  } else if (result == ResultPopupHandler::kPackageScene) {
    LeaveForMap(false);
  }
}

void PlaySceneHandler::LeaveForMap(bool showsClear) {
  // Both result callbacks can ask for the map, and only the first request changes the scene.
  // QueueResultPopup clears the flag for the next result.
  if (!std::exchange(hasLeftForMap, true)) GoToMap(showsClear ? MapState::LEVELCLEAR : MapState::NONE);
}

void PlaySceneHandler::OpenChest(Action next) {
  Scene::ShowPopup(PackageClearPopupHandler::kName, currentLeveldata,
                   [this, next = std::move(next)](const Value&) {
                     // The coin display is brought up to date before the next step, which may
                     // leave the scene.
                     RedrawCoins(false);
                     next();
                   });
}

void PlaySceneHandler::OfferReplay() {
  Scene::ShowPopup(ReadyPopupHandler::kName, currentLeveldata, [this](const Value& answer) {
    const Boosters* boosters = answer.As<Boosters>();
    // An answer without boosters means that the replay was declined. The map then still learns of
    // a completed package if a chest was due.
    if (!boosters) return GoToMap(isChestDue ? MapState::PACKCLEAR : MapState::NONE);
    // The replay stays in this scene. Init has to come before Deal, which lays out the cards and
    // starts their animation.
    Init(currentLeveldata);
    Deal(*boosters);
  });
}
