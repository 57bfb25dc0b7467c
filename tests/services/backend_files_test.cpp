/*
 * Checks how the local services treat the files they keep in the game's data folder when those
 * files are full, damaged, replaced by something else or open to too many writers. A test usually
 * plants a file, starts or restarts the game so that the services meet it, and then looks at the
 * folder itself as well as at what the service reports. The common rule is that nothing outside
 * the folder is touched, and that what cannot be read is kept aside before a new file is written.
 */
#include <sys/stat.h>

#include "engine/storage/files.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/local_game_analytics.h"
#include "services/event_file.h"
#include "services/notifications/local_notifications.h"
#include "services/purchases/purchase_ledger.h"
#include "services/remote_config/local_remote_config.h"
#include "services/services.h"
#include "support/events.h"
#include "support/game.h"
#include "support/strange_files.h"
#include "support/temp_dir.h"

using namespace testing;

namespace {

TEST(EventFile, MovesAsideWhenItIsFullEvenAcrossRuns) {
  Game game({.boots = false});
  // A new EventFile for each event stands for a new run. With a limit of 120 two events fit: 1 and
  // 2 move aside when 3 comes, and 3 and 4 take their place in events.1 when 5 comes. Only one
  // older file is kept, so 1 and 2 are gone.
  for (const char* name : {"1", "2", "3", "4", "5"}) EventFile("events", 120).Append(name, {});
  const auto named = [](const char* name) { return Field(&WrittenEvent::name, name); };
  EXPECT_THAT(ReadEvents(game, "events.1"), ElementsAre(named("3"), named("4")));
  EXPECT_THAT(ReadEvents(game, "events"), ElementsAre(named("5")));
}

TEST(EventFile, NeitherTheLogNorAnEventGoesThroughALinkOrWaitsForAPipe) {
  namespace fs = std::filesystem;
  Game game({.boots = false});
  const ::TempDir outside;
  const fs::path planted = outside / "planted";
  const char* files[] = {"cardmere.log", LocalAnalytics::kFileName, LocalGameAnalytics::kFileName};
  for (const bool isPipe : {false, true}) {
    ASSERT_TRUE(engine::files::Replace(planted, "untouched"));
    for (const char* name : files) {
      // Neither a pipe nor a link can be made where a file already stands, so the one from the
      // start or the round before goes first.
      fs::remove(game.DataDir() / name);
      if (isPipe) {
        ASSERT_EQ(mkfifo((game.DataDir() / name).c_str(), 0600), 0);
      } else {
        fs::create_symlink(planted, game.DataDir() / name);
      }
    }
    // The restart makes the log and the services open their files anew, now with the planted ones
    // in place. Opening a pipe that nobody reads would normally wait, so a writer that did so
    // would hang the test here.
    game.Restart();
    Log::Info("A line for the log");
    Services::Get<Analytics>().LogEvent("event", {{"v1", "1"}});
    auto& gameAnalytics = Services::Get<GameAnalytics>();
    gameAnalytics.SetCollectionEnabled(true);
    gameAnalytics.Initialize();

    EXPECT_EQ(engine::files::Read(planted), "untouched") << isPipe;
    for (const char* name : files) {
      // Looks at the link itself and not at what it points to, so a link that had been replaced by
      // a plain file would be noticed.
      const fs::file_status status = fs::symlink_status(game.DataDir() / name);
      EXPECT_EQ(status.type(), isPipe ? fs::file_type::fifo : fs::file_type::symlink) << name;
    }
  }
}

TEST(RemoteConfig, FetchedValuesCountOnceActivatedAndABadFileChangesNothing) {
  Game game({.boots = false});
  auto& config = Services::Get<RemoteConfig>();
  const auto file = game.DataDir() / LocalRemoteConfig::kFileName;
  // Puts the file in place, fetches and lets frames pass before it reads the status. It uses
  // EXPECT because an ASSERT cannot stand in a function that returns a value.
  const auto fetch = [&](std::string_view content, std::filesystem::perms permissions) {
    EXPECT_TRUE(engine::files::Replace(file, content));
    std::filesystem::permissions(file, permissions);
    config.Fetch({}, nullptr);
    game.Frames();
    return config.Info().status;
  };
  using enum RemoteConfig::FetchStatus;
  using std::filesystem::perms;
  config.SetDefaults({{"a", "default"}, {"b", "default"}});

  // The fetch succeeds, but its values wait for activation, so the default is still returned.
  EXPECT_EQ(fetch(R"({"a": [1]})", perms::owner_all), SUCCESS);
  EXPECT_EQ(config.GetString("a"), "default");
  EXPECT_EQ(fetch(R"({"a": )", perms::owner_all), FAILURE);
  // This text is well formed. It is refused because of its permissions, which let everyone write
  // to the file.
  EXPECT_EQ(fetch(R"({"a": "forged"})", perms::all), FAILURE);
  // The brackets all match, but arrays nested 100,000 deep must end in a plain failure and not
  // exhaust the stack.
  EXPECT_EQ(
      fetch(R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", perms::owner_all),
      FAILURE);
  // The three failures since then have not disturbed the first fetch, so its value is what becomes
  // active. The array is returned as its text, and b, which was never fetched, keeps its default.
  config.ActivateFetched();
  EXPECT_EQ(config.GetString("a"), "[1]");
  EXPECT_EQ(config.GetString("b"), "default");
}

// Whatever stands where the schedule belongs and cannot be read goes aside whole, and the next write makes a
// file of the player's in its place.
LocalNotifications& Service() { return Game::Service<Notifications, LocalNotifications>(); }

TEST(KeptFiles, WhatCannotBeReadIsSetAsideBeforeItIsWrittenAgain) {
  namespace fs = std::filesystem;
  std::vector<StrangeFile> kinds = StrangeFiles();
  // Adds an ordinary file that can be opened but not parsed, since its brackets are never closed.
  kinds.push_back({"damaged text", "damaged text",
                   [](const fs::path& at, auto&) { ASSERT_TRUE(engine::files::Replace(at, "[{")); }});
  Game game({.boots = false});
  const ::TempDir outside;
  const fs::path file = game.DataDir() / LocalNotifications::kFileName;
  for (const StrangeFile& strange : kinds) {
    ASSERT_TRUE(engine::files::Replace(outside / "planted", "untouched"));
    fs::remove_all(file);
    strange.put(file, outside / "planted");
    game.Restart();
    EXPECT_TRUE(Service().Scheduled().empty()) << strange.kind;
    // Find has to report something under the new name, whatever its kind, because a planted thing
    // need not be a plain file.
    EXPECT_NE(engine::files::OpenFolder(game.DataDir()).Find("notifications.json.damaged-1"),
              engine::files::Found::NOTHING)
        << strange.kind;

    // The year 2099 keeps the notification in the future, so it is still scheduled after the
    // restart.
    Game::Service<Notifications, LocalNotifications>().registNotification("text", "title",
                                                                          "2099-01-01 00:00:00", false, 1);
    game.Restart();
    EXPECT_EQ(Service().Scheduled().size(), 1u) << strange.kind;
    EXPECT_EQ(engine::files::OpenFolder(game.DataDir()).Find(LocalNotifications::kFileName),
              engine::files::Found::PLAYERS_FILE)
        << strange.kind;
    EXPECT_EQ(engine::files::Read(outside / "planted"), "untouched") << strange.kind;
    for (const auto& name : engine::files::OpenFolder(game.DataDir()).Names()) {
      // Cleared so that the next kind is again set aside as number 1, the name checked above.
      if (name.starts_with("notifications.json.damaged")) fs::remove_all(game.DataDir() / name);
    }
  }
}

// The ledger is written whole from what was read, so a line that could not be read lives on in a copy.
TEST(PurchaseLedger, ALineThatCannotBeReadOutlivesTheNextStore) {
  const ::TempDir folder;
  const std::filesystem::path file = folder / "purchases.tsv";
  // The state in the second line is misspelt, so only the first line can be read as an entry.
  const std::string stored = "charged\tTEST.1\tcoins_1\nchraged\tTEST.2\tcoins_2\n";
  ASSERT_TRUE(engine::files::Replace(file, stored));
  EXPECT_EQ(PurchaseLedger(file).Entries().size(), 1u);
  PurchaseLedger ledger(file);
  EXPECT_EQ(ledger.Entries().size(), 1u);
  ASSERT_TRUE(ledger.Add("coins_3", PurchaseLedger::State::CHARGED));
  // The copy holds the old text whole, with the line that was read as well as the one that was
  // not.
  EXPECT_EQ(engine::files::Read(folder / "purchases.tsv.damaged-1"), stored);
  // The entry that could be read and the new one. The misspelt line is no longer in the ledger
  // itself, only in the copy.
  EXPECT_EQ(PurchaseLedger(file).Entries().size(), 2u);
  // The file was read more than once, but one damaged text makes only one copy.
  EXPECT_FALSE(std::filesystem::exists(folder / "purchases.tsv.damaged-2"));
}

}  // namespace
