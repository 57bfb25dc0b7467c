/*
 * Checks what becomes of log lines, failed assertions and unhandled exceptions: whether they reach
 * the local log, the crash reports or the on-screen list. Log lines that stay out of the log are
 * kept as breadcrumbs and surface only with a later report. The flood filter and the streamer are
 * driven directly, in a game that has not booted, so nothing else feeds them.
 */
#include <thread>

#include "platform/core/profile.h"
#include "platform/diagnostics/debug_streamer.h"
#include "platform/diagnostics/debugger.h"
#include "platform/diagnostics/trace_listener.h"
#include "support/events.h"
#include "support/platform.h"

using namespace testing;
using Tarnwick::Diagnostics::TraceListener;

namespace {

TEST(Debugger, AFailedAssertionIsReportedWithTheQuietLinesBeforeIt) {
  Game game = GameWithPlatform();
  Debugger::Log("on the main thread");
  // Joined at once, so the line is certain to exist before the assertion fails.
  std::jthread([] { Debugger::Log("on another thread"); }).join();
  // The report replaces the spaces of the message with underscores.
  game.ExpectError("[ASSERT]_two_words\n");
  EXPECT_FALSE(Debugger::Assert(false, "two words"));
  game.Frames();

  // The quiet lines stay out of the local log yet must appear in the report's breadcrumbs.
  EXPECT_FALSE(game.HasLogged("on the main thread"));
  const auto reports = ReadEvents(game, "crashes.jsonl");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_THAT(reports[0].params.at("description"), StartsWith("[ASSERT]_two_words\n"));
  EXPECT_THAT(reports[0].params.at("breadcrumbs"),
              AllOf(HasSubstr("main thread"), HasSubstr("another thread")));
  EXPECT_THAT(reports[0].context, Contains(Pair("user_id", Tarnwick::Profile::ADID())));
}

TEST(Debugger, AssertionsAreSilentInEuropeWithoutConsent) {
  Game game = GameWithPlatform({.settings = {{"country", "DE"}}});
  Debugger::Assert(false, "unheard");
  EXPECT_FALSE(game.HasLogged("unheard"));
}

TEST(Debugger, OnlyThePlainKindOfUnhandledFailureIsReported) {
  Game game = GameWithPlatform();
  // range_error derives from runtime_error, so a plain catch of the base would take it too; the
  // handler has to compare the exact type. The int covers a thrown value that is no exception
  // object.
  TraceListener::OnUnresolvedExceptionHandler(std::make_exception_ptr(std::range_error("derived")));
  TraceListener::OnUnresolvedExceptionHandler(std::make_exception_ptr(7));
  TraceListener::OnUnresolvedExceptionHandler(std::make_exception_ptr(std::runtime_error("plain")));
  EXPECT_THAT(ReadEvents(game, "crashes.jsonl"),
              ElementsAre(Field(&WrittenEvent::values, Contains("plain"))));
}

TEST(Debugger, TheFiltersThinOutAFloodAndForgetOldRecords) {
  Game game({.boots = false});
  std::vector<bool> passed;
  // Two limits show here: the third "a" is refused because that line has already passed twice, and
  // "e" because five lines (a, a, b, c, d) have passed in all.
  for (const char* line : {"a", "a", "a", "b", "c", "d", "e"})
    passed.push_back(TraceListener::FilterPolicyAdd({line}));
  EXPECT_THAT(passed, ElementsAre(true, true, false, true, true, true, false));

  Clock::PassWithoutFrames(321);
  EXPECT_TRUE(TraceListener::FilterPolicyAdd({"a"}));
  // Drops the records that have aged out, leaving just the "a" added after the clock moved.
  TraceListener::FilterPolicyRemove();
  EXPECT_THAT(TraceListener::QueueMsg(), SizeIs(1));
}

TEST(DebugStreamer, ShowsTheLastMessagesOnceEach) {
  Game game({.boots = false});
  auto& streamer = Object::Create("host").Add<DebugStreamer>();
  for (int number = 1; number <= 7; ++number) {
    *DebugStreamer::message = std::to_string(number);
    // The message stays the same for two frames; a streamer that appended on each frame would list
    // it twice. Of the seven messages the last five remain.
    game.Frames(2);
  }
  EXPECT_EQ(game.TextOf("Debug Streamer"), "3\n4\n5\n6\n7");
  streamer.SetEnabled(false);
  EXPECT_FALSE(game.IsShown("Debug Streamer"));
}

}  // namespace
