#include <sys/stat.h>

#include "engine/storage/files.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/local_game_analytics.h"
#include "services/event_file.h"
#include "services/remote_config/local_remote_config.h"
#include "services/services.h"
#include "support/events.h"
#include "support/temp_dir.h"

using namespace testing;

namespace {

TEST(EventFile, MovesAsideWhenItIsFullEvenAcrossRuns) {
  Game game({.boots = false});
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
      fs::remove(game.DataDir() / name);
      if (isPipe) {
        ASSERT_EQ(mkfifo((game.DataDir() / name).c_str(), 0600), 0);
      } else {
        fs::create_symlink(planted, game.DataDir() / name);
      }
    }
    game.Restart();
    Log::Info("A line for the log");
    Services::Get<Analytics>().LogEvent("event", {{"v1", "1"}});
    auto& gameAnalytics = Services::Get<GameAnalytics>();
    gameAnalytics.SetCollectionEnabled(true);
    gameAnalytics.Initialize();

    EXPECT_EQ(engine::files::Read(planted), "untouched") << isPipe;
    for (const char* name : files) {
      const fs::file_status status = fs::symlink_status(game.DataDir() / name);
      EXPECT_EQ(status.type(), isPipe ? fs::file_type::fifo : fs::file_type::symlink) << name;
    }
  }
}

TEST(RemoteConfig, FetchedValuesCountOnceActivatedAndABadFileChangesNothing) {
  Game game({.boots = false});
  auto& config = Services::Get<RemoteConfig>();
  const auto file = game.DataDir() / LocalRemoteConfig::kFileName;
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

  EXPECT_EQ(fetch(R"({"a": [1]})", perms::owner_all), SUCCESS);
  EXPECT_EQ(config.GetString("a"), "default");
  EXPECT_EQ(fetch(R"({"a": )", perms::owner_all), FAILURE);
  EXPECT_EQ(fetch(R"({"a": "forged"})", perms::all), FAILURE);
  EXPECT_EQ(
      fetch(R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", perms::owner_all),
      FAILURE);
  config.ActivateFetched();
  EXPECT_EQ(config.GetString("a"), "[1]");
  EXPECT_EQ(config.GetString("b"), "default");
}

}  // namespace
