#include "engine/storage/files.h"
#include "services/event_file.h"
#include "services/remote_config/local_remote_config.h"
#include "support/events.h"

using namespace testing;

namespace {

TEST(EventFile, MovesAsideWhenItIsFullEvenAcrossRuns) {
  Game game({.boots = false});
  for (const char* name : {"1", "2", "3", "4", "5"}) EventFile("events", 120).Append(name, {});
  const auto named = [](const char* name) { return Field(&WrittenEvent::name, name); };
  EXPECT_THAT(ReadEvents(game, "events.1"), ElementsAre(named("3"), named("4")));
  EXPECT_THAT(ReadEvents(game, "events"), ElementsAre(named("5")));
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
