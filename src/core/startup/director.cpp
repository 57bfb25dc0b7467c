/*
 * Brings the game up when its engine scene loads. Awake prepares the platform, input and event
 * handlers; Start loads the levels and, on the first load of a run, calls StartGame for music,
 * ads, greetings and the first scene. isGameStarted outlives the director, so a later one only
 * hooks up its handlers and makes sure that some scene is open. From then on the director reacts
 * to item changes and to the application pausing or quitting.
 */
#include "core/startup/director.h"

#include "core/data/context_holder.h"
#include "core/data/data_container.h"
#include "core/data/data_set_loader.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "meta/notifications/local_push_notification.h"
#include "meta/quests/quest_manager.h"
#include "meta/rewards/daily7_reward_popup_handler.h"
#include "meta/rewards/update_popup_handler.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/banner_anchor.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/wallet.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/platform_context.h"
#include "platform/tools/tn_tool.h"
#include "play/scene/play_parameter.h"
#include "services/analytics/game_analytics.h"
#include "services/device/device.h"
#include "services/services.h"
#include "social/analytics/firebase_event.h"
#include "social/analytics/peran_helper.h"
#include "social/analytics/peran_light.h"
#include "social/attribution/attribution_client.h"
#include "social/gameservices/google_play_popup_handler.h"
#include "ui/widgets/indicator_with_message.h"

using Tarnwick::Context;
using Tarnwick::Wallet;
using Tarnwick::Store::DizudIzuv;

namespace {

constexpr const char* kMusic = "bgm_play";
constexpr const char* kFirstRunTimeKey = "first_run_time";
// A new player's first minutes are free of interstitials.
constexpr float kAdFreeSeconds = 180;

// The engine scene can be loaded again, with a new director; the game starts only once.
PerRun<bool> isGameStarted;

// Without a platform the player counts as a returning one.
bool IsFirstRun() { return Context::TNPlatform() && Context::TNPlatform()->isFirstRun; }

void StartMusic() {
  // Comes before PlayBGM, which takes the volume from the settings. It also puts the stored music
  // volume back to 1 at each game start.
  TNSoundHelper::SetVolumeBGM(1);
  if (!TNSoundHelper::IsPlaying(kMusic)) TNSoundHelper::PlayBGM(kMusic, 0, true, false);
}

void StopAds() {
  if (Context::AdManager()) Context::AdManager()->Stop();
  BannerAnchor::SetBannerActive(false);
}

void StartAds() {
  const Ref<AdManager>& ads = Context::AdManager();
  // With no ad manager, or when IsRich holds, this ends in StopAds, which copes with a null
  // manager. The banner is off on either path.
  if (!ads || DizudIzuv::IsRich()) return StopAds();
  ads->Run(AdManager::kUseVideo | AdManager::kUseInterstitial);
  if (IsFirstRun()) ads->SkipInterstitial(kAdFreeSeconds);
  BannerAnchor::SetBannerActive(false);
}

void GreetNewPlayer() {
  Daily7RewardPopupHandler::SetDaily7Reward();
  UpdatePopupHandler::UpdateKeyNumber();
  LocalPushNotification::RegisterAllDailyPush();
  LocalPushNotification::RegisterInActiveUserPush();
  // ReportEarlyReturn counts the days from this time on later starts.
  Prefs::SetString(kFirstRunTimeKey, Clock::UtcNow().Format());
  PlatformContext::StoreLastPlayed();
  Prefs::Flush();
}

void ReportEarlyReturn() {
  const std::optional<DateTime> firstRun = Prefs::GetDate(kFirstRunTimeKey);
  // Without a stored date this is 0 and nothing is sent. A first run 30 hours ago gives 1 and
  // sends af_d1; 50 hours ago gives 2 and sends af_d2.
  const int days = firstRun ? (Clock::UtcNow() - *firstRun).WholeDays() : 0;
  if (days == 1) AttributionClient::SendRichEvent("af_d1", {{"af_d1", "1"}});
  if (days == 2) AttributionClient::SendRichEvent("af_d2", {{"af_d2", "1"}});
}

void GreetReturningPlayer() {
  // Has to come first, or it would also remove the notifications registered below.
  LocalPushNotification::RemoveAllPush();
  LocalPushNotification::RegisterDailyPush(true);
  LocalPushNotification::RegisterInActiveUserPush();
  ReportEarlyReturn();
  Services::Get<GameAnalytics>().Initialize();
}

void OpenFirstScene() {
  // A scene set in firstScene wins over both defaults. Otherwise a returning player gets the main
  // scene, and a new one goes straight into the first level of the first pack.
  if (!Director::firstScene->empty()) return Scene::ChangeTo(*Director::firstScene);
  if (!IsFirstRun()) return Scene::ChangeTo("MainScene");
  Scene::ChangeTo("PlayScene",
                  PlayParameter{DataContainer::Data().packs.front().levels.front(), kNoBoosters});
}

void CountVisit() {
  CMR::QuestManager::Instance().UpdateVisitQuest();
  GooglePlayPopupHandler::ReportVisitQuest();
  FirebaseEvent::RetentionEvent({2, 7});
}

void ReportWhenBroke(int coins) {
  const Data::Root& root = DataContainer::Data();
  // Reports only a player who can't pay for the last level of the last pack and has no ticket. At
  // a cost of 100, 99 coins are reported; 100 coins, or a single ticket, are not.
  if (coins >= root.packs.back().levels.back().levelCost || Wallet::GetItemCount("ticket") != 0) return;
  const Data::SaveData::Record& save = root.gameData.record();
  // The saved indexes count from 0: package 0 and level 4 give "01_05".
  const std::string place =
      fmt::format("{:02}_{:02}", save.currentPackageIndex + 1, save.currentLevelIndex + 1);
  PERANHelper::logEvent("COIN_ZERO", {place, CommonFunc::GetLevelIndex()});
}

}  // namespace

const ClassTable& Director::Class() const {
  static const ClassTable table =
      Describe<Director>("Director", Component::Class())
          .Message("OnAppVersionChanged", &Director::OnAppVersionChanged)
          .Property("totalStarCount", [](const Director&) { return *totalStarCount; })
          .Property("levelClearCount", [](const Director&) { return *levelClearCount; });
  return table;
}

void Director::Awake() {
  engine::Application::RequestFullScreen(true);
  if (!*isGameStarted) Tarnwick::Platform::Init();
  Scene::SetEnableAndroidEscapeEvent(true);
  engine::Input::SetMultiTouchEnabled(false);
  DataSetLoader::OnMergeLevels.Add(*this, &OnMergeLevels);
  // While the consent dialog holds the screen locked, it tells of its own pages.
  Services::Get<Device>().OnUrlRefused.Add(*this, [](const std::string& where) {
    if (!Scene::IsLocked()) Scene::ShowPopup("PageNoticePopup", where);
  });
  // Done on the first load only, or every later load would keep one more object alive.
  if (gameAnalytics && !*isGameStarted) gameAnalytics->KeepAcrossScenes();
}

void Director::Start() {
  // Later loads skip the database, which is already in memory. If it can't be loaded, nothing
  // below runs and the game does not start.
  if (!*isGameStarted && !LoadLevels()) return;
  // Added before StartGame, so that an item change during the start is heard too.
  Wallet::itemChangedCallback.Add(*this, &Director::OnMsgItemChange);
  // The flag is set before StartGame runs, so a director that appears while the game is starting
  // does not start it again.
  if (!std::exchange(*isGameStarted, true)) return StartGame();
  // The navigator enters a scene of its own choice; after any other load the window would stay empty.
  if (!Scene::IsChangingEngineScene() && !Scene::CurrentScene()) Scene::ChangeTo("MainScene");
}

bool Director::LoadLevels() {
  // IsPlayable looks at the data only after Load has succeeded.
  if (DataSetLoader::Load() && IsPlayable(DataContainer::Data())) return true;
  engine::Application::Fail(fmt::format("The level database {}.{}.bin is missing or damaged",
                                        DataContainer::kRootName, DataSetLoader::MASTER_NAME));
  return false;
}

void Director::StartGame() {
  UpdateLevel();
  StartMusic();
  StartAds();
  CalcTotalStarCount();
  // Exactly one greeting runs in each game start; the returning one reads the date that the new
  // one stored.
  IsFirstRun() ? GreetNewPlayer() : GreetReturningPlayer();
  ItemMigration();
  OpenFirstScene();
  CountVisit();
  // Only a save that a start has read is fit to replace a damaged one, and only once every record is read.
  ContextPool::ReadEveryRecord();
  Prefs::KeepAsLastGood();
}

void Director::OnApplicationPause(bool isPaused) {
  // A pause before the game has started registers nothing.
  if (isPaused && *isGameStarted) LocalPushNotification::RegisterWeekendSalePush();
}

// Quitting is handled as a pause, so the notification is registered in that case as well.
void Director::OnApplicationQuit() { OnApplicationPause(true); }

void Director::OnMsgItemChange(const Tarnwick::InventoryItem& item, int /*change*/) {
  // Asked at every item change, so ads stop as soon as IsRich turns true, without waiting for the
  // next start.
  if (DizudIzuv::IsRich()) StopAds();
  if (item.id == "coin") ReportWhenBroke(item.count);
}

void Director::SetABTest() {
  std::string set = Prefs::GetString(DataSetLoader::DATA_SET_KEY);
  // A first run draws its set, A for an index below 5 and B for the rest, whatever was stored.
  // Later runs keep the stored set, and fall back to A if there is none.
  if (IsFirstRun()) set = TNCommon::TNTool::GetUniqueIndex(10) < 5 ? "A" : "B";
  if (set.empty()) set = "A";
  DataContainer::SetPostfix(set);
  Prefs::SetString(DataSetLoader::DATA_SET_KEY, set);
  Prefs::Flush();
}

Routine Director::StopActiveIdicator() {
  // Lets one more frame pass before the indicator goes, and the time reported below includes that
  // frame.
  co_await NextFrame{};
  IndicatorWithMessage::Hide();
  PERANLight::logEvent("LoadCompleteTime", {text::ToText(static_cast<float>(Clock::RealTime())), "OUT"});
}
