#include <gmock/gmock.h>

#include "core/data/data_container.h"
#include "core/data/format/data_builder.h"
#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "core/startup/director.h"
#include "core/util/common_func.h"
#include "engine/objects/engine_scenes.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"
#include "engine/storage/sqlite_pref_store.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/wallet.h"
#include "platform/core/context.h"
#include "platform/orientation/device_screen.h"
#include "play/scene/play_parameter.h"
#include "support/events.h"
#include "support/lobby.h"
#include "support/platform.h"

namespace {

using lobby::StoreConsent;
using Tarnwick::Wallet;
using testing::HasSubstr;

// Runs the game until it has settled on its first screen, and names that.
std::string FirstScene(Game& game) {
  const bool hasSettled = game.WaitUntil([] { return Scene::CurrentScene() && !Scene::IsLocked(); });
  return hasSettled ? Scene::CurrentScene()->Name() : "";
}

Game StartedGame() {
  Game game({.prepare = StoreConsent});
  EXPECT_EQ(FirstScene(game), "PlayScene");
  return game;
}

void RestartToHome(Game& game, TimeSpan away = TimeSpan::Seconds(1)) {
  game.Restart(away);
  EXPECT_EQ(FirstScene(game), "MainScene");
}

Data::SaveData::Record& Save() { return DataContainer::Data().gameData.record(); }

void MarkCleared(const Data::Level& level, int stars) {
  level.record() = {.isClear = true, .isClearAnimation = true, .starCount = stars};
  level.SaveContext();
}

TEST(Startup, ANewPlayerAgreesAndPlaysAndNextTimeGoesHome) {
  Game game;
  game.Wait(5);
  EXPECT_EQ(engine::EngineScenes::ActiveName(), "Loading");
  EXPECT_EQ(DeviceScreen::Shared().requestedOrientation, ScreenOrientation::AutoRotation);
  EXPECT_FALSE(DeviceScreen::Shared().IsPortrait());
  AgreeToTerms(game);
  EXPECT_EQ(FirstScene(game), "PlayScene");
  EXPECT_EQ(CommonFunc::GetLevelIndex(), 1);
  EXPECT_TRUE(TNSoundHelper::IsPlaying("bgm_play"));
  EXPECT_EQ(EventsNamed(game, "BootTime").size(), 1u);
  RestartToHome(game);
}

TEST(Startup, TheLoadingScreenSpeaksThePlayersLanguage) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"pt", "Carregando...", "localization_pt"},
      {"es", "Carregando...", "localization_es"},
      {"de", "Loading...", "localization_en"}};
  for (const auto& [language, word, table] : cases) {
    Game game(
        {.settings = {{"language", language}},
         .resources = {{fmt::format("Localization/{}.json", table), R"([{"key":"probe","text":"found"}])"}},
         .prepare = StoreConsent});
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("textLoading"); }));
    EXPECT_EQ(game.TextOf("textLoading"), word);
    EXPECT_EQ(game.TextOf("textTip").starts_with("<size=9>"), language == std::string("es"));
    EXPECT_EQ(LocalizationManager::Instance().GetString("probe"), "found");
  }
}

TEST(Startup, AFirstSessionCutShortByAKillStillEndsTheFirstRun) {
  Game game = StartedGame();
  const std::string firstRun = Prefs::GetString("first_run_time");
  game.KillAndRestart(TimeSpan::Hours(1));
  EXPECT_EQ(FirstScene(game), "MainScene");
  EXPECT_FALSE(Tarnwick::Context::TNPlatform()->isFirstRun);
  EXPECT_EQ(Prefs::GetString("first_run_time"), firstRun);
  EXPECT_EQ(EventsNamed(game, "session_start", "game_analytics.jsonl").size(), 1u);
}

TEST(Startup, AFinishedPackageLeadsOnAndOnlyTheUnbrokenRunIsCounted) {
  Game game = StartedGame();
  const std::vector<Data::Level>& levels = DataContainer::Data().packs[0].levels;
  for (const int index : {0, 1, 3}) MarkCleared(levels[index], 2);
  MarkCleared(levels.back(), 3);
  Save().currentLevelIndex = static_cast<int>(levels.size()) - 1;
  DataContainer::Data().gameData.SaveContext();

  RestartToHome(game);
  EXPECT_EQ(std::pair(Save().currentPackageIndex, Save().currentLevelIndex), std::pair(1, 0));
  EXPECT_EQ(*Director::levelClearCount, 2);
  EXPECT_EQ(*Director::totalStarCount, 4);
}

TEST(Startup, RetiredItemsBecomeHammersOnce) {
  Game game = StartedGame();
  const int hammers = Wallet::GetItemCount("hammer");
  Wallet::Gain("faceup", 2);
  Wallet::Gain("anchor", 1);
  Save().itemMigration = false;
  DataContainer::Data().gameData.SaveContext();
  for (int start = 0; start < 2; ++start) {
    RestartToHome(game);
    EXPECT_EQ(Wallet::GetItemCount("hammer"), hammers + 3);
  }
}

TEST(Startup, ReturningOnTheFirstAndSecondDayIsReported) {
  Game game = StartedGame();
  const std::tuple<int, size_t, size_t> returns[] = {{23, 0, 0}, {2, 1, 0}, {24, 1, 1}, {24, 1, 1}};
  for (const auto& [hoursAway, firstDay, secondDay] : returns) {
    RestartToHome(game, TimeSpan::Hours(hoursAway));
    EXPECT_EQ(EventsNamed(game, "af_d1", "attribution.jsonl").size(), firstDay);
    EXPECT_EQ(EventsNamed(game, "af_d2", "attribution.jsonl").size(), secondDay);
  }
  EXPECT_EQ(EventsNamed(game, "session_start", "game_analytics.jsonl").size(), std::size(returns));
}

TEST(Startup, ANewPlayersFirstThreeMinutesAreFreeOfInterstitials) {
  Game game({.resources = {{"InterstitialZone.json", R"([{"Name": "Probe", "When": "IN", "Interval": 0}])"}},
             .prepare = StoreConsent});
  ASSERT_EQ(FirstScene(game), "PlayScene");
  const auto isDue = [] {
    return Tarnwick::Context::AdManager()->IsPossibleToShowInterstitial("Probe", true);
  };
  game.Wait(175);
  EXPECT_FALSE(isDue());
  game.Wait(10);
  EXPECT_TRUE(isDue());
}

TEST(Startup, ProgressBeyondTheDatabaseIsClamped) {
  Game game = StartedGame();
  Prefs::SetString(
      DataContainer::Data().gameData.key,
      R"({"currentPackageIndex":999,"currentLevelIndex":999,"playPackIndex":-4,"playLevelIndex":1e30})");
  const std::vector<Data::Level>& levels = DataContainer::Data().packs[0].levels;
  MarkCleared(levels[0], 99);
  MarkCleared(levels[1], -3);
  RestartToHome(game);
  EXPECT_EQ(*Director::totalStarCount, 3);
  const Data::Level& last = DataContainer::Data().packs.back().levels.back();
  EXPECT_EQ(std::pair(Save().currentPackageIndex, Save().currentLevelIndex),
            std::pair(last.packIndex, last.levelIndex));
  EXPECT_EQ(CommonFunc::GetLevelIndex(), std::ssize(DataContainer::Data().packs[0].levels));
}

TEST(Startup, SurvivesDamageToEveryStoredValue) {
  const Action damages[] = {
      [] {
        for (const std::string& key : Prefs::Keys()) Prefs::SetString(key, "{\"\xff");
      },
      [] {
        for (const std::string& key : Prefs::Keys()) Prefs::SetInt(key, -2147483647);
      },
      [] {
        for (const std::string& key : Prefs::Keys()) Prefs::SetInt(key, 2147483647);
      },
      [] {
        const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
        for (const std::string& key : Prefs::Keys())
          Prefs::SetString(key, R"({"currentPackageIndex":0,"x":)" + deep + R"(,"currentLevelIndex":5})");
      },
  };
  for (const Action& damage : damages) {
    Game game = StartedGame();
    RestartToHome(game, TimeSpan::Days(1));
    game.AllowError("");
    game.Setup().onEveryStart = [&] {
      damage();
      StoreConsent();
    };
    game.Restart();
    EXPECT_NE(FirstScene(game), "");
  }
}

TEST(Startup, WithoutLevelsTheGameStopsAndStoresNoProgress) {
  for (const std::string& database :
       {std::string("\x12\x7f cut short"), DataBuilder::Serialize(Data::Root{{"save"}, {{}}})}) {
    Game game({.resources = {{"Data.Root.MASTER.bin", database}}, .prepare = StoreConsent});
    game.AllowError("Data.Root.MASTER.bin");
    ASSERT_TRUE(game.WaitUntil(engine::Application::IsQuitting));
    EXPECT_THAT(engine::Application::FailureReason(),
                HasSubstr("Data.Root.MASTER.bin is missing or damaged"));

    // The player is still a new one when the levels are back.
    game.Setup().resources.clear();
    game.Setup().onEveryStart = StoreConsent;
    game.Restart();
    EXPECT_EQ(FirstScene(game), "PlayScene");
  }
}

TEST(Startup, ADamagedSaveComesBackAsAtTheLastStartAndThePlayerIsTold) {
  Game game = StartedGame();
  Wallet::Gain("hammer", 4);
  Wallet::Save();
  RestartToHome(game);
  const int hammers = Wallet::GetItemCount("hammer");
  Wallet::Gain("hammer", 1);
  Wallet::Save();

  Prefs::Open(nullptr);
  for (const char* ending : {"-wal", "-shm"})
    std::filesystem::remove(game.DataDir() / fmt::format("prefs.sqlite{}", ending));
  ASSERT_TRUE(engine::files::Replace(game.DataDir() / "prefs.sqlite", std::string(5000, 'x')));
  game.KillAndRestart();
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("NativeAlert"); }));
  EXPECT_EQ(game.TextOf("NativeAlert/title"), "Damaged save");
  EXPECT_THAT(game.TextOf("NativeAlert/message"), HasSubstr("back as it was when you last started"));
  EXPECT_EQ(Wallet::GetItemCount("hammer"), hammers);
  EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "prefs.sqlite.damaged-1"));
  game.Tap("positive");
  EXPECT_EQ(FirstScene(game), "MainScene");
}

// A start that stops before its first screen has not shown that it can read its save.
TEST(Startup, OnlyASaveThatAStartHasReadIsKeptForRestoring) {
  Game game = StartedGame();
  RestartToHome(game);
  const int hammers = Wallet::GetItemCount("hammer");
  Wallet::Gain("hammer", 1);
  Wallet::Save();
  game.Setup().resources = {{"Data.Root.MASTER.bin", "\x12\x7f cut short"}};
  game.AllowError("Data.Root.MASTER.bin");
  game.Restart();
  ASSERT_TRUE(game.WaitUntil(engine::Application::IsQuitting));

  game.Setup().resources.clear();
  Prefs::Open(nullptr);
  ASSERT_TRUE(engine::files::Replace(game.DataDir() / "prefs.sqlite", std::string(5000, 'x')));
  game.KillAndRestart();
  EXPECT_EQ(FirstScene(game), "MainScene");
  EXPECT_EQ(Wallet::GetItemCount("hammer"), hammers);
}

// A stored value that someone outside has damaged, in each of the ways that it fails to read, as a sound one
// with that damage inside: cut short, too deep, a number beyond a double, a byte that is no UTF-8, a NUL.
std::vector<std::string> DamagedForms(const std::string& sound) {
  const std::string opening = sound.starts_with('{') ? R"({"x":)" : "[";
  std::vector<std::string> forms{sound.substr(0, sound.size() - 4)};
  for (const std::string& inside : {std::string(32, '[') + std::string(32, ']'), std::string("1e400"),
                                    std::string("\"\xff\""), std::string("\"\0\"", 3)})
    forms.push_back(opening + inside + "," + sound.substr(1));
  return forms;
}

// Writes into the file as something outside would, before the game has read it.
void StoreInFile(const Game& game, const std::string& key, const std::string& text) {
  const std::filesystem::path file = game.DataDir() / "prefs.sqlite";
  Prefs::Open(nullptr);
  ASSERT_TRUE(engine::OpenSqlitePrefStore(file).store->Write({{key, text}}, true));
  Prefs::Open(engine::OpenSqlitePrefStore(file).store);
}

struct StoredValue {
  std::string key;
  // Whether the game shows what the sound value holds.
  std::function<bool()> isSound;

  friend void PrintTo(const StoredValue& value, std::ostream* out) { *out << value.key; }
};

// A player with 12,345 coins who has cleared four levels.
void StoreTheSoundSave() {
  lobby::SaveProgress(0, 4);
  Prefs::SetString("wallet_inventory", R"(["coin", 12345, "ticket", 2])");
}

class DamagedValue : public testing::TestWithParam<StoredValue> {};

// The start that meets the damage takes the last good copy's value, and is not kept as the last good copy
// itself; so the value survives every form of damage, one after the other, each over two starts.
TEST_P(DamagedValue, ComesBackFromTheLastGoodCopyAndNeverBecomesIt) {
  Game game = lobby::AtHome(lobby::ReturningPlayer(StoreTheSoundSave));
  lobby::ComeBack(game);
  ASSERT_TRUE(GetParam().isSound());
  const std::string key = GetParam().key;
  std::vector<std::string> forms = DamagedForms(Prefs::GetString(key));
  // Once more, for the copy that the last two starts have left.
  forms.push_back(forms.front());
  for (const std::string& damaged : forms) {
    game.Setup().onEveryStart = [&game, &key, damaged] { StoreInFile(game, key, damaged); };
    lobby::ComeBack(game);
    game.Setup().onEveryStart = nullptr;
    EXPECT_TRUE(GetParam().isSound()) << testing::PrintToString(damaged);
    lobby::ComeBack(game);
    EXPECT_TRUE(GetParam().isSound()) << testing::PrintToString(damaged);
  }
}

const Data::Level& ThirdLevel() { return DataContainer::Data().packs[0].levels[2]; }

INSTANTIATE_TEST_SUITE_P(
    Startup, DamagedValue,
    testing::Values(
        StoredValue{"wallet_inventory", [] { return Wallet::GetItemCount("coin") == 12345; }},
        StoredValue{"gameData", [] { return Save().currentLevelIndex == 4 && Save().itemMigration; }},
        StoredValue{"packs.0.levels.2",
                    [] { return ThirdLevel().record().isClear && *Director::totalStarCount == 8; }},
        StoredValue{"InterstitialZone", [] { return AdManager::Config() && AdManager::Config()->zoneList; }}),
    [](const testing::TestParamInfo<StoredValue>& stored) {
      std::string name = stored.param.key;
      std::erase(name, '.');
      return name;
    });

TEST(Startup, TheEngineSceneCanBeLoadedAgain) {
  Game game = StartedGame();
  const Ref<Object> oldScene = Scene::CurrentScene();
  Scene::ChangeEngineScene("Play", "PlayScene", PlayParameter{DataContainer::Data().packs[0].levels[1]},
                           "PASS");
  ASSERT_TRUE(game.WaitUntil([&] { return !oldScene; }));
  EXPECT_EQ(FirstScene(game), "PlayScene");
  game.Wait(3);
  EXPECT_EQ(CommonFunc::GetLevelIndex(), 2);
  EXPECT_EQ(EventsNamed(game, "BootTime").size(), 1u);
}

TEST(Startup, RunningOutOfCoinsIsReportedOnlyWithoutTickets) {
  Game game = StartedGame();
  Wallet::Gain("ticket", 1);
  Wallet::Use("coin", Wallet::GetItemCount("coin") - 1);
  Wallet::Use("ticket", Wallet::GetItemCount("ticket"));
  Wallet::Use("coin", 1);
  EXPECT_THAT(EventValuesOf(game, "COIN_ZERO"), testing::ElementsAre(testing::ElementsAre("01_01", "1")));
}

TEST(FreeRewards, AreOfferedToThePoorOnceADayAtEachPlace) {
  Game game = StartedGame();
  Save().playLevelIndex = 9;
  ASSERT_GT(CommonFunc::GetLevelCost(), 0);
  Wallet::Use("coin", Wallet::GetItemCount("coin"));
  Wallet::Gain("coin", 20000 - Wallet::GetItemCount("ticket") * CommonFunc::GetLevelCost());
  CommonFunc::SetUseCoin("ready");
  EXPECT_FALSE(CommonFunc::CheckReward("READY"));
  EXPECT_TRUE(CommonFunc::CheckReward("BOOSTER"));
  game.MoveClock(TimeSpan::Days(1));
  EXPECT_TRUE(CommonFunc::CheckReward("READY"));

  Wallet::Gain("coin", 1);
  EXPECT_FALSE(CommonFunc::CheckReward());
  Wallet::Use("coin", 20000);
  Wallet::Gain("ticket", 1 << 30);
  EXPECT_FALSE(CommonFunc::CheckReward());
}

}  // namespace
