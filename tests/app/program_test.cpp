#include <gmock/gmock.h>

#include <csignal>

#include "app/options.h"
#include "engine/storage/files.h"
#include "support/process.h"

namespace {

using testing::HasSubstr;

TEST(Program, AnswersBadUsageWithOneLineAndStatusTwo) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--set", "colour=red"}, "unknown setting 'colour'"},
      {{"--set", "online=maybe"}, "true or false"},
      {{"--set", "now=tomorrow"}, "'now'"},
      {{"--set", "automationPort=70000"}, "'automationPort'"},
      {{"--size", "big"}, "--size"},
      {{"--speed", "0"}, "--speed"},
      {{"--config", "/no/such/file"}, "/no/such/file"},
      {{"--set", "controlCentreUrl=http://"}, "'controlCentreUrl'"},
      {{"--set", "controlCentreUrl=https:// x"}, "'controlCentreUrl'"},
      {{"--set", "storePageUrl=http://"}, "'storePageUrl'"},
      {{"--set", "helpSiteUrl=ftp://help.test"}, "'helpSiteUrl'"},
      {{"--editor", "/no/such/folder"}, "/no/such/folder"},
      {{"--editor", (SourceDir() / "README.md").string()}, "README.md"}};
  for (const auto& [arguments, piece] : cases) {
    Process program(arguments);
    EXPECT_EQ(program.Wait(), 2) << piece;
    EXPECT_THAT(program.Output(), HasSubstr(piece));
    EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
  }
}

TEST(Program, LetsSetOverruleTheConfigurationFile) {
  const TempDir folder;
  const std::string config = folder / "config.json";
  ASSERT_TRUE(engine::files::Replace(config, R"({"country": "DE", "ads": false, "userLevel": 67109888})"));
  const char* arguments[] = {"cardmere", "--set", "country=BR", "--config", config.c_str()};
  const Settings settings = ParseOptions(std::size(arguments), arguments).value().settings;
  EXPECT_EQ(settings.country, "BR");
  EXPECT_FALSE(settings.ads);
  EXPECT_EQ(settings.userLevel, 67109888);
}

TEST(Program, TakesEveryWholeAddress) {
  for (const char* address : {"", "https://help.test", "https://help.test/faq/?os=Linux#top",
                              "http://127.0.0.1:8080/centre", "http://[::1]:9/"}) {
    const std::string assignment = fmt::format("helpSiteUrl={}", address);
    const char* arguments[] = {"cardmere", "--set", assignment.c_str()};
    EXPECT_EQ(ParseOptions(std::size(arguments), arguments).value().settings.helpSiteUrl, address);
  }
}

TEST(Program, NamesHeadlessWhenThereIsNoDisplay) {
  Process program({});
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(program.Output(), HasSubstr("--headless"));
}

TEST(Program, RefusesASecondCopyOnOneFolderAndQuitsNormallyOnASignal) {
  const TempDir folder;
  const std::vector<std::string> arguments{"--headless", "--data-dir", folder.Path()};
  Process first(arguments);
  ASSERT_TRUE(Eventually([&] { return exists(folder / "prefs.sqlite"); }));

  Process second(arguments);
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Output(), HasSubstr("already running"));

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Output();
}

}  // namespace
