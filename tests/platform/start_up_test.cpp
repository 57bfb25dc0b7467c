/*
 * Follows the platform through first start, restart, update, pause and failing services, and
 * checks the profile values stored along the way. Services and preferences are prepared before
 * StartPlatform wherever the start itself is under test, because it reads them then. Restarts keep
 * the stored preferences, so a value read afterwards shows what was really saved. The clock is
 * moved by hand, which makes elapsed days and seconds exact enough to compare.
 */
#include "engine/storage/files.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "services/attribution/local_attribution.h"
#include "services/backend/local_backend.h"
#include "services/crash/local_crash_reporter.h"
#include "services/plugin/local_plugin.h"
#include "services/push/local_push_messaging.h"
#include "social/analytics/peran_helper.h"
#include "support/events.h"
#include "support/platform.h"

using namespace testing;
using Tarnwick::Platform, Tarnwick::Profile;

namespace {

// The error raised for an event that is logged before the backend is ready or without it.
constexpr const char* kDropped = "Can not use Firebasere at LogEventToFirebase";

class Listener final : public Component {
 public:
  // Messages are sent by name, so a handler has to be entered in this table to be called. The
  // table is static and built once for the class.
  const ClassTable& Class() const override {
    static const ClassTable table = Describe<Listener>("Listener", Component::Class())
                                        .Message("OnGamePause", &Listener::OnGamePause)
                                        .Message("OnAppVersionChanged", &Listener::OnAppVersionChanged);
    return table;
  }
  void OnGamePause(bool isPaused) { pauses.push_back(isPaused); }
  void OnAppVersionChanged(const std::vector<std::string>& change) { versions = change; }

  std::vector<bool> pauses;
  std::vector<std::string> versions;
};

TEST(PlatformStart, TheFirstRunLastsForTheRunAndTheNextOneKnowsWhenThePlayerLeft) {
  Game game = GameWithPlatform();
  const std::string installed = Prefs::GetString("installed");
  const std::string adid = Profile::ADID();
  game.Minimise(TimeSpan::Hours(2));
  // Coming back from the background is still the same run, so the flag must not change.
  EXPECT_TRUE(Platform::Info()->isFirstRun);

  game.Restart(TimeSpan::Days(3));
  StartPlatform(game);
  EXPECT_FALSE(Platform::Info()->isFirstRun);
  // The tolerance is about 86 seconds, so counting from before the two-hour break would give 3.08
  // days and fail.
  EXPECT_NEAR((Clock::UtcNow() - Platform::Info()->lastPlayed).TotalDays(), 3, 0.001);
  EXPECT_EQ(Prefs::GetString("installed"), installed);
  EXPECT_EQ(Profile::ADID(), adid);
  EXPECT_THAT(adid, MatchesRegex("[0-9a-f-]{36}_GUID"));
  EXPECT_EQ(Profile::DaysAfterInstall(), 3);
}

TEST(PlatformStart, DamagedStoredValuesCountAsNowOrAsTheDefault) {
  Game game({.boots = false});
  for (const char* key : {"lastPlayed", "installed", "InstallTime"}) Prefs::SetString(key, "yesterday");
  Prefs::SetInt("Profile.userLv", -5);
  game.ExpectError("Profile.SetUserLv out of range set to default : -5");
  // Read before the start, so that damaged dates can be compared with the very moment that
  // replaces them.
  const DateTime start = Clock::UtcNow();
  StartPlatform(game);

  EXPECT_EQ(Platform::Info()->lastPlayed, start);
  EXPECT_EQ(Prefs::GetDate("installed"), start);
  EXPECT_EQ(Profile::InstallTime().Date(), Clock::Today());
  // The level -5 was rejected, so every switch is off and the frequency is 1.
  EXPECT_EQ(Profile::ToString(),
            "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) IW(False) FQ(1)");
}

TEST(PlatformStart, AnUpdateIsBroadcastOnceAndKeepsTheInstallVersion) {
  Game game = GameWithPlatform({.settings = {{"appVersion", "1.2"}}});
  EXPECT_FALSE(Profile::IsVersionChanged());

  game.Setup().settings["appVersion"] = "1.3";
  game.Restart();
  // Placed on a child outside the platform's own object to show that the broadcast reaches nested
  // objects. It has to exist before the start, since the message is sent only once.
  const auto& listener = Object::Create("root").AddChild("child").Add<Listener>();
  StartPlatform(game);
  EXPECT_THAT(listener.versions, ElementsAre("1.2", "1.3"));
  EXPECT_TRUE(Profile::IsVersionChanged());
  // The install version keeps naming the first version, whatever the update brings.
  EXPECT_EQ(Profile::InstallVersion(), "1.2");

  game.Restart();
  StartPlatform(game);
  EXPECT_FALSE(Profile::IsVersionChanged());
}

TEST(PlatformStart, ARecoverPointHidesOnePauseFromTheGame) {
  Game game = GameWithPlatform({.settings = {{"ads", "false"}}});
  const auto& listener = Platform::Holder()->Add<Listener>();
  // Lets three seconds build up, so that an elapsed time below 1 afterwards shows the count began
  // anew.
  game.Wait(3);
  Platform::SetRecoverPoint("alert");
  game.Minimise();
  // The pause is hidden from components, but the platform still does its own work: the time of
  // leaving is stored.
  EXPECT_THAT(listener.pauses, IsEmpty());
  EXPECT_TRUE(Prefs::HasKey("lastPlayed"));
  EXPECT_LT(Profile::ElapseTime(), 1);

  game.Minimise();
  // The recover point was used up by the first pause, so the second one arrives as a pause and a
  // resume.
  EXPECT_THAT(listener.pauses, ElementsAre(true, false));
}

TEST(PlatformStart, EventsAreLostUntilASlowBackendIsReady) {
  Game game({.boots = false});
  // Delays the backend's check by a second, which leaves a gap after the start in which events can
  // be lost.
  Game::Service<MobileBackend, LocalBackend>().checkSeconds = 1;
  game.ExpectError(kDropped);
  StartPlatform(game);
  PERANHelper::logEvent("early");
  ASSERT_TRUE(game.WaitUntil(Platform::FinishedCheckFirebase));
  PERANHelper::logEvent("late");

  // The early event is dropped for good, not held back and sent once the backend is ready.
  EXPECT_THAT(EventsNamed(game, "early"), IsEmpty());
  EXPECT_THAT(EventsNamed(game, "late"), SizeIs(1));
}

TEST(PlatformStart, WithoutTheBackendThereIsNoTokenAndNoEvent) {
  Game game({.boots = false});
  Game::Service<MobileBackend, LocalBackend>().isAvailable = false;
  game.AllowError(kDropped);
  game.AllowError("Could not resolve all backend dependencies");
  StartPlatform(game);
  game.Minimise();

  // Finished means that the check has ended, not that it succeeded. Code waiting for it goes on
  // either way and then finds an empty token.
  EXPECT_TRUE(Platform::FinishedCheckFirebase());
  EXPECT_EQ(Platform::FirebaseDeviceToken(), "");
  EXPECT_THAT(ReadEvents(game), IsEmpty());
}

TEST(PlatformStart, APluginThatDoesNotStartIsReported) {
  Game game =
      GameWithPlatform({.prepare = [] { Game::Service<NativePlugin, LocalPlugin>().canStart = false; }});
  EXPECT_THAT(EventValuesOf(game, "TS_AsycTaskNotExist"), ElementsAre(ElementsAre("", "")));
}

TEST(PlatformStart, ThePushTokenIsReportedInPiecesButNeverLogged) {
  // Two different letters make the cut at 64 characters and the order of the pieces visible in the
  // event.
  const std::string first(64, 'q'), second(64, 'z');
  Game game({.boots = false});
  // Stored before the start so that local logging is already on when the token arrives; the check
  // for its absence would prove little otherwise.
  Prefs::SetInt("Profile.userLv", Profile::LOG_LOCAL);
  ASSERT_TRUE(engine::files::Replace(game.DataDir() / LocalPushMessaging::kTokenFile, first + second,
                                     engine::files::Access::OWNER_ONLY));
  StartPlatform(game);

  EXPECT_THAT(EventValuesOf(game, "devicetoken"), ElementsAre(ElementsAre(first, second, "")));
  // Attribution needs the token in one piece, unlike the event with its three value fields, the
  // last of them left empty here.
  EXPECT_EQ((Game::Service<Attribution, LocalAttribution>().UninstallToken()), first + second);
  EXPECT_TRUE(game.HasLogged("devicetoken:"));
  EXPECT_FALSE(game.HasLogged("qqqq"));
  // Breadcrumbs leave the device with crash reports, so they may name the token's label but not
  // its content.
  EXPECT_THAT((Game::Service<CrashReporter, LocalCrashReporter>().Breadcrumbs()),
              AllOf(Contains(HasSubstr("devicetoken")), Each(Not(HasSubstr("qqqq")))));
}

TEST(Profile, TheFirstStartStoresTheInstallationsIdentityAtOnce) {
  Game game = GameWithPlatform({.settings = {{"appVersion", "1.2"}}});
  // Killing the game gives it no chance to save on the way out, so the keys must have been written
  // during the start.
  game.KillAndRestart();
  for (const char* key : {"UUID", "InstallVersion", "InstallTime"}) EXPECT_TRUE(Prefs::HasKey(key)) << key;
  EXPECT_THAT(Profile::UUID(), MatchesRegex("[0-9a-f-]{36}_GUID"));
  EXPECT_EQ(Profile::InstallVersion(), "1.2");
}

TEST(Profile, TheLastRunsUserLevelIsInForceAtOnce) {
  Game game({.boots = false});
  // The ad frequency sits in the bits from 8 upwards. The shift binds tighter than |, so only
  // F_HALF is moved.
  Profile::SetUserLv(Profile::LOG_LOCAL | Profile::ENABLE_CHEAT | Profile::F_HALF << 8);
  game.Restart();
  // The order of these checks matters: local logging is still off here, and the first read through
  // Profile brings the stored level into force, after which it is on.
  EXPECT_FALSE(Debugger::EnableLocalLog());
  EXPECT_TRUE(Profile::IsEnableCheat());
  EXPECT_TRUE(Debugger::EnableLocalLog());
  EXPECT_EQ(Profile::AdFrequency(), 0.5f);
}

TEST(Profile, TheInstallTimeIsStoredAsEscapedUtc) {
  Game game({.boots = false});
  // Spaces are stored as + and colons as %3a. The string must come back unchanged, lower-case
  // escape included, because the request sends it in this form.
  Prefs::SetString("InstallTime", "2026-12-18+00%3a40%3a48+GMT");
  EXPECT_EQ(Profile::InstallTime().ToUtc(), DateTime(2026, 12, 18, 0, 40, 48));
  EXPECT_EQ(Profile::InstallTimeStr(), "2026-12-18+00%3a40%3a48+GMT");
}

TEST(Profile, TheDailyFiguresCountEachSecondOnceAndRollOver) {
  Game game = GameWithPlatform({.settings = {{"ads", "false"}}});
  game.Wait(4);
  game.Minimise();
  game.Wait(2);
  EXPECT_NEAR(Profile::DailySessionTime(), 6, 0.2);
  // Asked again on purpose: reading the total must not add the running seconds a second time. The
  // 6 are the 4 before the pause and the 2 after it.
  EXPECT_NEAR(Profile::DailySessionTime(), 6, 0.2);
  EXPECT_EQ(Profile::DailySessionCount(), 1);
  EXPECT_NEAR(Profile::FPS(), 60, 15);

  game.MoveClock(TimeSpan::Days(1));
  // On the new day the first 4 seconds are gone, while the 2 since the last pause still count. The
  // session count falls to 0 because no session has begun that day.
  EXPECT_NEAR(Profile::DailySessionTime(), 2, 0.2);
  EXPECT_EQ(Profile::DailySessionCount(), 0);
}

}  // namespace
