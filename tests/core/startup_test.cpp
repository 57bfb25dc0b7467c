/*
 * Takes the game through whole starts, from the loading screen to the first scene, and checks what
 * each start reads, repairs, reports and shows. A typical test starts a game, changes the wallet,
 * the progress or the stored text, restarts or kills the game, and looks at the state and the
 * events of the next start. The onEveryStart hook puts changes in place that a start has to meet.
 * The later damage tests write straight into the SQLite file and expect the values of the last
 * good copy.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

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
  // A scene that is still locked does not count as settled. After a timeout the name is empty,
  // which fails the comparison in the caller.
  const bool hasSettled = game.WaitUntil([] { return Scene::CurrentScene() && !Scene::IsLocked(); });
  return hasSettled ? Scene::CurrentScene()->Name() : "";
}

Game StartedGame() {
  // With consent stored beforehand the start does not stop at the terms, and a new player lands in
  // PlayScene instead of at home.
  Game game({.prepare = StoreConsent});
  EXPECT_EQ(FirstScene(game), "PlayScene");
  return game;
}

// Needs a game that has been started before, because a first start ends in PlayScene and would
// fail the expectation.
void RestartToHome(Game& game, TimeSpan away = TimeSpan::Seconds(1)) {
  game.Restart(away);
  EXPECT_EQ(FirstScene(game), "MainScene");
}

// Gives the record of the running game. A test that needs its change after a restart also calls
// gameData.SaveContext().
Data::SaveData::Record& Save() { return DataContainer::Data().gameData.record(); }

// The level is const, but its record can be written through it. Zero stars are allowed and still
// leave the level cleared.
void MarkCleared(const Data::Level& level, int stars) {
  level.record() = {.isClear = true, .isClearAnimation = true, .starCount = stars};
  level.SaveContext();
}

TEST(Startup, ANewPlayerAgreesAndPlaysAndNextTimeGoesHome) {
  Game game;
  // Nobody has agreed to the terms yet, so even after five seconds the start must still be waiting
  // in Loading.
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
  // The probe key is put only into the table expected for the language, so finding it shows which
  // table was loaded. German is expected to fall back to the English one.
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
    // Only the Spanish tip opens with the size tag, although Portuguese shares its loading text.
    EXPECT_EQ(game.TextOf("textTip").starts_with("<size=9>"), language == std::string("es"));
    EXPECT_EQ(LocalizationManager::Instance().GetString("probe"), "found");
  }
}

TEST(Startup, AFirstSessionCutShortByAKillStillEndsTheFirstRun) {
  Game game = StartedGame();
  const std::string firstRun = Prefs::GetString("first_run_time");
  // A kill leaves no chance to store anything at the end, so the end of the first run has to be on
  // record while that run is still going.
  game.KillAndRestart(TimeSpan::Hours(1));
  EXPECT_EQ(FirstScene(game), "MainScene");
  EXPECT_FALSE(Tarnwick::Context::TNPlatform()->isFirstRun);
  EXPECT_EQ(Prefs::GetString("first_run_time"), firstRun);
  EXPECT_EQ(EventsNamed(game, "session_start", "game_analytics.jsonl").size(), 1u);
}

TEST(Startup, AFinishedPackageLeadsOnAndOnlyTheUnbrokenRunIsCounted) {
  Game game = StartedGame();
  const std::vector<Data::Level>& levels = DataContainer::Data().packs[0].levels;
  // Level 2 is left out, so the unbroken run is levels 0 and 1: two clears and 2 + 2 = 4 stars.
  // The stars of level 3 and of the last level do not count.
  for (const int index : {0, 1, 3}) MarkCleared(levels[index], 2);
  MarkCleared(levels.back(), 3);
  // The save points at the last level of the first package, which is cleared, so the next start
  // has to move on to package 1, level 0.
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
  // With the flag cleared the next start converts again: 2 faceup and 1 anchor make 3 hammers. The
  // second pass of the loop must find the same total, not three more.
  Save().itemMigration = false;
  DataContainer::Data().gameData.SaveContext();
  for (int start = 0; start < 2; ++start) {
    RestartToHome(game);
    EXPECT_EQ(Wallet::GetItemCount("hammer"), hammers + 3);
  }
}

TEST(Startup, ReturningOnTheFirstAndSecondDayIsReported) {
  Game game = StartedGame();
  // The hours away add up to 23, 25, 49 and 73 since the first run. The first-day event is due
  // from the second return and the second-day event from the third, and the fourth return adds
  // neither. The expected numbers are totals so far.
  const std::tuple<int, size_t, size_t> returns[] = {{23, 0, 0}, {2, 1, 0}, {24, 1, 1}, {24, 1, 1}};
  for (const auto& [hoursAway, firstDay, secondDay] : returns) {
    RestartToHome(game, TimeSpan::Hours(hoursAway));
    EXPECT_EQ(EventsNamed(game, "af_d1", "attribution.jsonl").size(), firstDay);
    EXPECT_EQ(EventsNamed(game, "af_d2", "attribution.jsonl").size(), secondDay);
  }
  // Five starts give four events, so the number follows the returns and leaves out the first run.
  EXPECT_EQ(EventsNamed(game, "session_start", "game_analytics.jsonl").size(), std::size(returns));
}

TEST(Startup, ANewPlayersFirstThreeMinutesAreFreeOfInterstitials) {
  // An interval of zero gives the zone no wait of its own, so only the protection of new players
  // can hold the advertisement back.
  Game game({.resources = {{"InterstitialZone.json", R"([{"Name": "Probe", "When": "IN", "Interval": 0}])"}},
             .prepare = StoreConsent});
  ASSERT_EQ(FirstScene(game), "PlayScene");
  const auto isDue = [] {
    return Tarnwick::Context::AdManager()->IsPossibleToShowInterstitial("Probe", true);
  };
  // The two checks, at about 175 and 185 seconds of play, lie on either side of the three-minute
  // mark.
  game.Wait(175);
  EXPECT_FALSE(isDue());
  game.Wait(10);
  EXPECT_TRUE(isDue());
}

TEST(Startup, ProgressBeyondTheDatabaseIsClamped) {
  Game game = StartedGame();
  // 2147483647 is the largest 32-bit int, so adding one to it before clamping would overflow.
  Prefs::SetString(
      DataContainer::Data().gameData.key,
      R"({"currentPackageIndex":999,"currentLevelIndex":999,"playPackIndex":999,"playLevelIndex":2147483647})");
  const std::vector<Data::Level>& levels = DataContainer::Data().packs[0].levels;
  MarkCleared(levels[0], 3);
  // Cleared without a star, this level adds nothing to the total, which stays at the 3 of the
  // level before it.
  MarkCleared(levels[1], 0);
  RestartToHome(game);
  EXPECT_EQ(*Director::totalStarCount, 3);
  const Data::Level& last = DataContainer::Data().packs.back().levels.back();
  EXPECT_EQ(std::pair(Save().currentPackageIndex, Save().currentLevelIndex),
            std::pair(last.packIndex, last.levelIndex));
  int levelCount = 0;
  for (const Data::Pack& pack : DataContainer::Data().packs)
    levelCount += static_cast<int>(pack.levels.size());
  // Level numbers start at one and run on through the packages, so the number of the very last
  // level equals the count of all levels.
  EXPECT_EQ(CommonFunc::GetLevelIndex(), levelCount);
}

TEST(Startup, SurvivesDamageToEveryStoredValue) {
  // Each entry hits all stored keys alike: text that breaks off after a byte that is no UTF-8, a
  // very low number, a very high one, and nesting that is extremely deep.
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
        // A parser that calls itself for each bracket could exhaust the stack at this depth. The
        // fields on both sides of it look like ordinary progress.
        const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
        for (const std::string& key : Prefs::Keys())
          Prefs::SetString(key, R"({"currentPackageIndex":0,"x":)" + deep + R"(,"currentLevelIndex":5})");
      },
  };
  for (const Action& damage : damages) {
    Game game = StartedGame();
    // Only keys that are already stored get damaged, so a start and a return come first to fill
    // the store.
    RestartToHome(game, TimeSpan::Days(1));
    game.AllowError("");
    game.Setup().onEveryStart = [&] {
      damage();
      // The damage has hit the stored consent too. Without storing it again the start would wait
      // at the terms and never settle.
      StoreConsent();
    };
    game.Restart();
    EXPECT_NE(FirstScene(game), "");
  }
}

TEST(Startup, WithoutLevelsTheGameStopsAndStoresNoProgress) {
  // The first database cannot be read at all; the second is serialized properly but holds no
  // levels. Both have to stop the start with the same reason.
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
  // The restart has read this number of hammers, so it is in the kept copy. The hammer gained next
  // is saved only in the live file and is lost with it.
  const int hammers = Wallet::GetItemCount("hammer");
  Wallet::Gain("hammer", 1);
  Wallet::Save();

  // The store is closed before its files change underneath it. The side files go as well, because
  // the write-ahead log may hold good pages that SQLite could still apply; remove() accepts that
  // they are gone already.
  Prefs::Open(nullptr);
  for (const char* ending : {"-wal", "-shm"})
    std::filesystem::remove(game.DataDir() / fmt::format("prefs.sqlite{}", ending));
  // A file full of x has no SQLite header, so it cannot be opened as a database.
  ASSERT_TRUE(engine::files::Replace(game.DataDir() / "prefs.sqlite", std::string(5000, 'x')));
  game.KillAndRestart();
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("NativeAlert"); }));
  EXPECT_EQ(game.TextOf("NativeAlert/title"), "Damaged save");
  EXPECT_THAT(game.TextOf("NativeAlert/message"), HasSubstr("back as it was when you last started"));
  EXPECT_EQ(Wallet::GetItemCount("hammer"), hammers);
  // The unreadable file is set aside under a new name and not deleted.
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
  // The extra hammer is in the live file, but this start stops for want of levels before it can
  // turn that file into the kept copy. The restored number is therefore the one without it.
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

// A stored value that someone outside has damaged: as a sound one with that damage inside (cut short, too
// deep, a number beyond a double, a byte that is no UTF-8, a NUL), or as a kind that no reader takes (the
// same bytes as a BLOB, a NULL), as one flipped bit in a record's type makes.
struct Damage {
  // The new value in SQL, where ?1 is `text`.
  std::string sql;
  // Stays empty for forms whose SQL does not mention ?1.
  std::string text;

  // GoogleTest finds this function by argument lookup, so a failure names the SQL and the text of
  // the form.
  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.sql << " " << damage.text; }
};

// The sound text must be a JSON object or array that is not empty and has at least four
// characters, since its end is cut off and its opening bracket replaced. For {"a":1} the number
// form becomes {"x":1e400,"a":1}, and for ["a",1] it becomes [1e400,"a",1].
std::vector<Damage> DamagedForms(const std::string& sound) {
  const std::string opening = sound.starts_with('{') ? R"({"x":)" : "[";
  std::vector<Damage> forms{{"?1", sound.substr(0, sound.size() - 4)}};
  // The last string is given its length of 3 because a plain literal would end at the NUL.
  for (const std::string& inside : {std::string(32, '[') + std::string(32, ']'), std::string("1e400"),
                                    std::string("\"\xff\""), std::string("\"\0\"", 3)})
    forms.push_back({"?1", opening + inside + "," + sound.substr(1)});
  forms.push_back({"CAST(value AS BLOB)"});
  forms.push_back({"NULL"});
  return forms;
}

// Writes into the file as something outside would, before the game has read it.
void StoreInFile(const Game& game, const std::string& key, const Damage& damage) {
  const std::filesystem::path file = game.DataDir() / "prefs.sqlite";
  // The game lets go of the file first, so that the second connection meets no lock.
  Prefs::Open(nullptr);
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &outside), SQLITE_OK);
  sqlite3_stmt* update = nullptr;
  const std::string sql = fmt::format("UPDATE prefs SET value = {} WHERE key = ?2", damage.sql);
  sqlite3_prepare_v2(outside, sql.c_str(), -1, &update, nullptr);
  // The explicit length carries a NUL inside the text along. Index 1 can be bound even if the SQL
  // has no ?1, because SQLite counts parameters up to the highest number used, here ?2.
  sqlite3_bind_text(update, 1, damage.text.data(), static_cast<int>(damage.text.size()), SQLITE_STATIC);
  sqlite3_bind_text(update, 2, key.c_str(), -1, SQLITE_STATIC);
  EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
  // An UPDATE that matches no row also ends with SQLITE_DONE, so only the change count shows that
  // the key was there.
  EXPECT_EQ(sqlite3_changes(outside), 1) << key;
  sqlite3_finalize(update);
  sqlite3_close(outside);
  // The start then reads through a newly opened store, which sees the damaged value.
  Prefs::Open(engine::OpenSqlitePrefStore(file).store);
}

struct StoredValue {
  std::string key;
  // Whether the game shows what the sound value holds.
  std::function<bool()> isSound;

  friend void PrintTo(const StoredValue& value, std::ostream* out) { *out << value.key; }
};

const Data::Level& LevelOf(int pack, int level) { return DataContainer::Data().packs[pack].levels[level]; }

// A player with 12,345 coins, 3 hammers and 4 jokers, who has come to the fifth level of the second package
// and has cleared its seventh already.
void StoreTheSoundSave() {
  // Indexes count from zero, so package 1 and level 4 are the fifth level of the second package.
  lobby::SaveProgress(1, 4);
  LevelOf(1, 6).record() = {.isClear = true, .isClearAnimation = true, .starCount = 3};
  LevelOf(1, 6).SaveContext();
  // The wallet is one flat list in which each name is followed by its count.
  Prefs::SetString("wallet_inventory", R"(["coin", 12345, "hammer", 3, "joker", 4, "ticket", 2])");
}

// Relies on the saved progress giving two stars to each level of the first package.
int StarsBeforeTheSecondPackage() {
  return 2 * static_cast<int>(DataContainer::Data().packs[0].levels.size());
}

class DamagedValue : public testing::TestWithParam<StoredValue> {};

// The start that meets the damage takes the last good copy's value, and is not kept as the last good copy
// itself; so the value survives every form of damage, one after the other, each over two starts.
TEST_P(DamagedValue, ComesBackFromTheLastGoodCopyAndNeverBecomesIt) {
  Game game = lobby::AtHome(lobby::ReturningPlayer(StoreTheSoundSave));
  // This further start reads the sound save, so a good copy exists before the first damage is
  // done.
  lobby::ComeBack(game);
  ASSERT_TRUE(GetParam().isSound());
  const std::string key = GetParam().key;
  std::vector<Damage> forms = DamagedForms(Prefs::GetString(key));
  // Once more, for the copy that the last two starts have left.
  forms.push_back(forms.front());
  for (const Damage& damaged : forms) {
    game.Setup().onEveryStart = [&game, &key, damaged] { StoreInFile(game, key, damaged); };
    lobby::ComeBack(game);
    // The next start runs without the hook, so it reads what the repairing start has left in the
    // store.
    game.Setup().onEveryStart = nullptr;
    EXPECT_TRUE(GetParam().isSound()) << testing::PrintToString(damaged);
    lobby::ComeBack(game);
    EXPECT_TRUE(GetParam().isSound()) << testing::PrintToString(damaged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Startup, DamagedValue,
    testing::Values(
        StoredValue{"wallet_inventory",
                    [] {
                      return Wallet::GetItemCount("coin") == 12345 && Wallet::GetItemCount("hammer") == 3 &&
                             Wallet::GetItemCount("joker") == 4;
                    }},
        StoredValue{"gameData",
                    [] {
                      return std::pair(Save().currentPackageIndex, Save().currentLevelIndex) ==
                                 std::pair(1, 4) &&
                             Save().itemMigration;
                    }},
        StoredValue{"packs.1.levels.2",
                    [] {
                      // The 8 is two stars for each of the four levels before the fifth. The three
                      // stars of the seventh level lie beyond the gap and are not counted.
                      return LevelOf(1, 2).record().isClear &&
                             *Director::totalStarCount == StarsBeforeTheSecondPackage() + 8;
                    }},
        // Read only after the start, which must not keep the damage in its copy before it finds it.
        StoredValue{"packs.1.levels.6", [] { return LevelOf(1, 6).record().starCount == 3; }},
        StoredValue{"packs.0", [] { return DataContainer::Data().packs[0].record().isClearPack; }},
        StoredValue{"InterstitialZone", [] { return AdManager::Config() && AdManager::Config()->zoneList; }}),
    [](const testing::TestParamInfo<StoredValue>& stored) {
      // GoogleTest takes only letters, digits and underscores in these names, so packs.1.levels.2
      // becomes packs1levels2.
      std::string name = stored.param.key;
      std::erase(name, '.');
      return name;
    });

// A value that parses, but of a shape that its reader cannot take, is damage as much as one that does not
// parse: a default or a clamp in its place would be kept for good.
TEST(Startup, AValueOfAShapeOrRangeThatItsReaderCannotTakeComesBackFromTheLastGoodCopy) {
  const auto walletIsSound = [] {
    return Wallet::GetItemCount("coin") == 12345 && Wallet::GetItemCount("hammer") == 3 &&
           Wallet::GetItemCount("joker") == 4;
  };
  // The damage below sits in the play indexes, so these are compared: clamping -4 would give
  // package 0 and not the stored 1.
  const auto progressIsSound = [] {
    return std::pair(Save().playPackIndex, Save().playLevelIndex) == std::pair(1, 4);
  };
  const auto levelIsSound = [] {
    return LevelOf(1, 2).record().isClear && LevelOf(1, 2).record().starCount == 2;
  };
  const auto zonesAreSound = [] {
    return AdManager::Config() && AdManager::Config()->zoneList && !AdManager::Config()->zoneList->empty();
  };
  // The wallets hold a negative count, a count beyond any integer type, and a number in the place
  // of a name. The level records hold a number for a boolean, text for a number, and star counts
  // outside the range. The zones get a bare number and a blank text.
  const std::tuple<const char*, Damage, std::function<bool()>> cases[] = {
      {"wallet_inventory", {"?1", R"(["coin", -5, "hammer", 3, "joker", 4])"}, walletIsSound},
      {"wallet_inventory", {"?1", R"(["coin", 1e300, "hammer", 3, "joker", 4])"}, walletIsSound},
      {"wallet_inventory", {"?1", R"([12345, 12345, "hammer", 3, "joker", 4])"}, walletIsSound},
      {"gameData",
       {"?1", R"({"currentPackageIndex":1,"currentLevelIndex":4,"playPackIndex":-4})"},
       progressIsSound},
      {"gameData",
       {"?1", R"({"currentPackageIndex":1,"currentLevelIndex":4,"playLevelIndex":1e30})"},
       progressIsSound},
      {"packs.1.levels.2", {"?1", R"({"isClear":1,"starCount":2})"}, levelIsSound},
      {"packs.1.levels.2", {"?1", R"({"isClear":true,"starCount":"2"})"}, levelIsSound},
      {"packs.1.levels.2", {"?1", R"({"isClear":true,"starCount":99})"}, levelIsSound},
      {"packs.1.levels.2", {"?1", R"({"isClear":true,"starCount":-3})"}, levelIsSound},
      {"InterstitialZone", {"5"}, zonesAreSound},
      {"InterstitialZone", {"?1", " "}, zonesAreSound},
  };
  for (const auto& [key, damage, isSound] : cases) {
    SCOPED_TRACE(testing::PrintToString(damage));
    Game game = lobby::AtHome(lobby::ReturningPlayer(StoreTheSoundSave));
    lobby::ComeBack(game);
    ASSERT_TRUE(isSound());
    game.Setup().onEveryStart = [&game, key, damage] { StoreInFile(game, key, damage); };
    lobby::ComeBack(game);
    EXPECT_TRUE(isSound()) << key;
  }
}

TEST(Startup, TheEngineSceneCanBeLoadedAgain) {
  Game game = StartedGame();
  const Ref<Object> oldScene = Scene::CurrentScene();
  Scene::ChangeEngineScene("Play", "PlayScene", PlayParameter{DataContainer::Data().packs[0].levels[1]},
                           "PASS");
  // The Ref turns false when the old scene is destroyed. Without this wait FirstScene could accept
  // the old scene, which has the same name.
  ASSERT_TRUE(game.WaitUntil([&] { return !oldScene; }));
  EXPECT_EQ(FirstScene(game), "PlayScene");
  game.Wait(3);
  EXPECT_EQ(CommonFunc::GetLevelIndex(), 2);
  // Loading the engine scene again is no new start, so no second BootTime may appear.
  EXPECT_EQ(EventsNamed(game, "BootTime").size(), 1u);
}

TEST(Startup, RunningOutOfCoinsIsReportedOnlyWithoutTickets) {
  Game game = StartedGame();
  Wallet::Gain("ticket", 1);
  // One coin is kept until the tickets are gone, so only spending that last coin may be reported.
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
  // Coins plus tickets, each valued at the cost of a level, come to exactly 20000, the most that
  // still counts as poor. The single coin gained further down goes over it.
  Wallet::Gain("coin", 20000 - Wallet::GetItemCount("ticket") * CommonFunc::GetLevelCost());
  // This uses up the offer at one place for the day. The name matches READY whatever its case, and
  // BOOSTER keeps its own offer.
  CommonFunc::SetUseCoin("ready");
  EXPECT_FALSE(CommonFunc::CheckReward("READY"));
  EXPECT_TRUE(CommonFunc::CheckReward("BOOSTER"));
  game.MoveClock(TimeSpan::Days(1));
  EXPECT_TRUE(CommonFunc::CheckReward("READY"));

  Wallet::Gain("coin", 1);
  EXPECT_FALSE(CommonFunc::CheckReward());
  Wallet::Use("coin", 20000);
  // At a level cost of 2 this many tickets are already worth 2^31, more than a 32-bit int holds. A
  // sum that wrapped around would make the player look poor.
  Wallet::Gain("ticket", 1 << 30);
  EXPECT_FALSE(CommonFunc::CheckReward());
}

}  // namespace
