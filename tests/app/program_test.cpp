/*
 * Starts the built program as a child process and also calls ParseOptions directly, to check how
 * arguments, the configuration file, the environment and the state of the folders decide what
 * happens at start. Refusals are read from outside: status 2 with one line of output for bad
 * options or folders, status 1 when the options are fine but the game cannot run. Accepted values
 * are read from the parsed settings instead, without starting the game. Tests that touch the disk
 * work in temporary folders, so they share no files with each other.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>

#include "app/options.h"
#include "engine/storage/files.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using testing::HasSubstr;

// Given to chown as owner and as group, so that a path stops belonging to the user who runs the
// tests.
constexpr uid_t kNobody = 65534;

// Many cases miss a valid value by one detail: a leading space, a trailing newline, a hexadecimal
// number or an offset with one digit, all of which a lenient number parser would let through. The
// port 70000 is a plain number but lies above 65535, the highest port there is.
TEST(Program, AnswersBadUsageWithOneLineAndStatusTwo) {
  // Each entry pairs the arguments with a piece that the message must contain, here the setting,
  // option or path at fault.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--set", "colour=red"}, "unknown setting 'colour'"},
      {{"--set", "online=maybe"}, "true or false"},
      {{"--set", "now=tomorrow"}, "'now'"},
      {{"--set", "now= 2026-03-02T09:30:00"}, "'now'"},
      {{"--set", "now=2026-03-02T09:30:00+9"}, "'now'"},
      {{"--set", "now=2026-03-02T09:30:00+24:00"}, "'now'"},
      {{"--set", "now=2026-03-02T09:30:00Z+01"}, "'now'"},
      {{"--set", "now=2026-03-02T09:30:00Z0900"}, "'now'"},
      {{"--set", "automationPort=70000"}, "'automationPort'"},
      {{"--set", "automationPort= 15090"}, "'automationPort'"},
      {{"--set", "userLevel=67109888\n"}, "'userLevel'"},
      {{"--set", "userLevel=0x400"}, "'userLevel'"},
      {{"--set", "language=../../etc"}, "'language'"},
      {{"--set", "language=EN"}, "'language'"},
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
    // Counting line ends leaves the wording free, yet fails on an added usage text or a second
    // message, and also on a message that does not end its line.
    EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
  }
}

// Another user could put links in the place of the game's files there, or settings of their own.
TEST(Program, RefusesFoldersThatOthersMayChangeWithOneLineAndStatusTwo) {
  struct Case {
    const char* name;
    // Runs once both paths exist and spoils one of them. The second path is the configuration file
    // itself, so cases that mean its folder go through parent_path().
    std::function<void(const fs::path& data, const fs::path& config)> arrange;
    std::vector<std::string> arguments;
    const char* piece;
    // Set where arrange gives a path to another user, which takes root's rights.
    bool needsRoot = false;
    // What must not have been made, and where the data folder is asked for, if not at the one arranged.
    const char* madeNowhere = nullptr;
    const char* dataDir = nullptr;
  };
  // A failed assertion here leaves only the lambda, not the test, and the macro compiles only
  // because the lambda returns nothing.
  const auto give = [](const fs::path& path) { ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0); };
  const Case cases[] = {
      {"a data folder that anyone may write",
       [](const fs::path& data, auto&) { fs::permissions(data, fs::perms::all); },
       {},
       "others than its owner may write it"},
      {"a data folder of another user",
       [&](const fs::path& data, auto&) { give(data); },
       {},
       "it belongs to another user",
       true},
      {"a data folder below one that anyone may write",
       [](const fs::path& data, auto&) { fs::permissions(data.parent_path(), fs::perms::all); },
       {},
       "may change the folder"},
      {"a data folder to be made through a link in a folder that anyone may write",
       [](const fs::path& data, auto&) {
         // The program is asked for shared/data/link/data. Were it to follow the link, the new
         // folder would appear as shared/elsewhere/data, which is the path checked afterwards.
         fs::create_directory(data.parent_path() / "elsewhere");
         fs::create_directory_symlink(data.parent_path() / "elsewhere", data / "link");
         fs::permissions(data, fs::perms::all);
       },
       {},
       "may change the folder",
       false,
       "shared/elsewhere/data",
       "shared/data/link/data"},
      {"a save of another user",
       [&](const fs::path& data, auto&) {
         // The save has to exist before it can change hands. The folder around it keeps its owner,
         // so the file alone can be the reason for the refusal.
         ASSERT_TRUE(engine::files::Replace(data / "prefs.sqlite", ""));
         give(data / "prefs.sqlite");
       },
       {},
       "prefs.sqlite",
       true},
      {"a save that is a dangling link",
       [](const fs::path& data, auto&) {
         // The target is never made. Opening the save for writing through this link would create
         // shared/save, and the check after the run would find it.
         fs::create_symlink(data.parent_path() / "save", data / "prefs.sqlite");
       },
       {},
       "prefs.sqlite",
       false,
       "shared/save"},
      {"an editor's data folder that is a link",
       [](const fs::path& data, auto&) { fs::create_directory_symlink(data.parent_path(), data / "editor"); },
       {"--editor", SourceDir() / "assets"},
       "it is a link"},
      {"a configuration folder that anyone may write",
       [](auto&, const fs::path& config) { fs::permissions(config.parent_path(), fs::perms::all); },
       {},
       "may change the folder"},
      {"a configuration file of another user",
       [&](auto&, const fs::path& config) { give(config); },
       {},
       "it belongs to another user",
       true}};
  for (const Case& test : cases) {
    // Without root, the three cases that change an owner are passed over silently and the others
    // still run.
    if (test.needsRoot && geteuid() != 0) continue;
    // New for each case, since arrange leaves behind changed owners, permissions and links that
    // would spoil the next one.
    const TempDir folder;
    const fs::path data = folder / "shared/data", config = folder / "config/cardmere/config.json";
    fs::create_directories(data);
    // Valid and open to its owner only, so that nothing but the change made by arrange can cause a
    // refusal.
    ASSERT_TRUE(
        engine::files::Replace(config, R"({"userLevel": 67109888})", engine::files::Access::OWNER_ONLY));
    test.arrange(data, config);
    std::vector<std::string> arguments{"--data-dir", test.dataDir ? folder / test.dataDir : data};
    arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());

    // Without a display, a program that took the folder would stop with status 1.
    Process program(arguments, {"XDG_CONFIG_HOME=" + (folder / "config").string()});
    EXPECT_EQ(program.Wait(), 2) << test.name;
    EXPECT_THAT(program.Output(), HasSubstr(test.piece)) << test.name;
    EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
    if (test.madeNowhere) {
      EXPECT_FALSE(fs::exists(folder / test.madeNowhere)) << test.name;
    }
  }
}

// The --set stands before --config here, so the result shows that the command line wins by its
// rank and not by coming last. The two values that it does not name still come from the file.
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

// The local time at start, as this machine's clock then shows the moment named.
TEST(Program, TakesATimeWithItsOffsetAsTheMomentThatItNames) {
  // The offset is subtracted to reach UTC: 09:30 at +09:00 is 00:30, and 09:30 at -01:30 is 11:00.
  // With 00:15 at +0100 the result is 23:15 on the day before, so the date has to move too.
  const std::pair<const char*, DateTime> cases[] = {
      {"2026-03-02T09:30:00+09:00", DateTime(2026, 3, 2, 0, 30)},
      {"2026-03-02T09:30:00Z", DateTime(2026, 3, 2, 9, 30)},
      {"2026-03-02 09:30-01:30", DateTime(2026, 3, 2, 11, 0)},
      {"2026-03-02T00:15:00+0100", DateTime(2026, 3, 1, 23, 15)},
      {"2026-03-02T09:30:00+05", DateTime(2026, 3, 2, 4, 30)}};
  for (const auto& [value, utc] : cases) {
    const std::string assignment = fmt::format("now={}", value);
    const char* arguments[] = {"cardmere", "--set", assignment.c_str()};
    // Copied out, because the options it is read from are a temporary that ends with this
    // statement.
    const std::optional<DateTime> now = ParseOptions(std::size(arguments), arguments).value().settings.now;
    ASSERT_TRUE(now) << value;
    // Compared in UTC, so the expected values hold in whatever time zone the tests run.
    EXPECT_EQ(now->ToUtc(), utc) << value;
  }
  // Without an offset the time is taken as local already and comes back unchanged.
  const char* asWritten[] = {"cardmere", "--set", "now=2026-03-02T09:30:00"};
  EXPECT_EQ(ParseOptions(std::size(asWritten), asWritten).value().settings.now, DateTime(2026, 3, 2, 9, 30));
}

TEST(Program, TakesEveryWholeAddress) {
  for (const char* address : {"", "https://help.test", "https://help.test/faq/?os=Linux#top",
                              "http://127.0.0.1:8080/centre", "http://[::1]:9/"}) {
    const std::string assignment = fmt::format("helpSiteUrl={}", address);
    const char* arguments[] = {"cardmere", "--set", assignment.c_str()};
    EXPECT_EQ(ParseOptions(std::size(arguments), arguments).value().settings.helpSiteUrl, address);
  }
}

// Parses no options with these variables set, or unset where they have no value.
Options OptionsSeeing(const std::vector<std::pair<const char*, const char*>>& variables) {
  // Holds copies, because a pointer from getenv may no longer be valid once the variable is set
  // again. An empty optional marks a variable that was unset, as distinct from one set to an empty
  // text.
  std::vector<std::pair<const char*, std::optional<std::string>>> kept;
  for (const auto& [name, value] : variables) {
    const char* before = std::getenv(name);
    kept.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  const char* arguments[] = {"cardmere"};
  // Kept as an optional until the environment is restored: value() throws when parsing failed, and
  // the changed variables would then leak into later tests.
  std::optional<Options> options = ParseOptions(std::size(arguments), arguments);
  for (const auto& [name, value] : kept) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  return options.value();
}

// A base folder must be absolute: a relative one would put the save below wherever the game was started.
TEST(Program, IgnoresRelativeBaseFoldersAsIfUnset) {
  const TempDir home;
  // Lies where the configuration is looked for when XDG_CONFIG_HOME does not count, so reading
  // "DE" below proves the fallback.
  ASSERT_TRUE(engine::files::Replace(home / ".config/cardmere/config.json", R"({"country": "DE"})",
                                     engine::files::Access::OWNER_ONLY));
  const Options relativeBases = OptionsSeeing(
      {{"HOME", home.Path().c_str()}, {"XDG_DATA_HOME", "share"}, {"XDG_CONFIG_HOME", "config"}});
  EXPECT_EQ(relativeBases.settings.dataDir, home / ".local/share/cardmere");
  EXPECT_EQ(relativeBases.settings.country, "DE");

  const passwd* player = getpwuid(getuid());
  ASSERT_TRUE(player);
  // A relative HOME and a missing one must end alike, with the home folder from the user database.
  // The cast gives both entries of the list one type.
  for (const char* relativeHome : {"home", static_cast<const char*>(nullptr)}) {
    // XDG_DATA_HOME is unset as well, since an absolute value from the tester's own environment
    // would be used before HOME is looked at.
    const Options options = OptionsSeeing({{"HOME", relativeHome}, {"XDG_DATA_HOME", nullptr}});
    EXPECT_EQ(options.settings.dataDir, fs::path(player->pw_dir) / ".local/share/cardmere");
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
  // The save's appearance shows that the first copy has got hold of the folder. Started earlier,
  // the second copy might win the race and the wrong one would be refused.
  ASSERT_TRUE(Eventually([&] { return exists(folder / "prefs.sqlite"); }));

  Process second(arguments);
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Output(), HasSubstr("already running"));

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Output();
}

}  // namespace
