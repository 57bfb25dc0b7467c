#include "core/data/data_container.h"
#include "core/tasks/task_manager.h"
#include "engine/runtime/application.h"
#include "platform/core/profile.h"
#include "social/analytics/custom_log.h"
#include "social/analytics/economy_log.h"
#include "social/analytics/firebase_analytics_helper.h"
#include "social/analytics/firebase_event.h"
#include "social/analytics/peran_helper.h"
#include "support/events.h"
#include "support/platform.h"

using namespace testing;
using Tarnwick::Profile;

namespace {

MATCHER_P(SecondsNear, seconds, "") { return std::abs(text::ParseFloat(arg).value_or(-1) - seconds) < 0.2f; }

struct AnalyticsFront : Test {
  void StartAgain(TimeSpan away) {
    game.Restart(away);
    StartPlatform(game);
  }

  Game game = GameWithPlatform({.settings = {{"ads", "false"}, {"appVersion", "1.4"}}});
};

TEST_F(AnalyticsFront, AnEventTravelsAsNumberedTextsWithTheUsersProperties) {
  PERANHelper::logEvent("a.b.c", {7, 0.1f * 3, true, nullptr, "x\"\n\xff", LOG_FROM::BUY_ITEM});
  const WrittenEvent event = EventsNamed(game, "a_b_c").at(0);
  EXPECT_THAT(event.params,
              ElementsAre(Pair("v1", "7"), Pair("v2", "0.3"), Pair("v3", "True"), Pair("v4", ""),
                          Pair("v5", StartsWith("x\"\n")), Pair("v6", "BUY_ITEM")));
  EXPECT_EQ(event.context.at("user_id"), Profile::ADID());
  EXPECT_EQ(event.context.at("iv"), "1.4");
}

TEST_F(AnalyticsFront, AStageIsReportedOnceWithItsRealResultDespiteAPause) {
  PERANHelper::startStageEvent("01_01");
  game.Wait(2);
  game.Minimise(TimeSpan::Hours(1));
  engine::Application::Pause();
  game.Wait(5);
  engine::Application::Resume();
  game.Wait(1);
  EXPECT_NEAR(Profile::DailySessionTime(), 3, 0.2);
  PERANHelper::endStageEvent(false, 2, 0);
  PERANHelper::startStageEvent("01_02");
  PERANHelper::endStageEvent(true, 3, 0);
  game.ExpectError("First,_call_startStageEvent_");
  PERANHelper::endStageEvent(true, 3, 0);

  EXPECT_THAT(EventValuesOf(game, "clearinfo"),
              ElementsAre(ElementsAre("0", SecondsNear(3), "01_01", "-1", "0"),
                          ElementsAre("1", "0", "01_02", "3", "0")));
}

TEST_F(AnalyticsFront, AStageCutShortIsReportedWhenTheNextOneStarts) {
  PERANHelper::startStageEvent("01_01");
  for (int pause = 0; pause < 2; ++pause) {
    game.Wait(2);
    game.Minimise();
  }
  game.KillAndRestart();
  StartPlatform(game);
  PERANHelper::startStageEvent("01_02");
  EXPECT_THAT(EventValuesOf(game, "clearinfo"),
              ElementsAre(ElementsAre("-1", SecondsNear(4), "01_01", "-1")));
}

TEST_F(AnalyticsFront, EachPauseCountsOneSessionAndAQuitWhilePausedNoMore) {
  FirebaseAnalyticsHelper::logApplicationQuitEvent("farewell");
  game.Wait(3);
  game.Minimise();
  game.Wait(2);
  engine::Application::Pause();
  game.Restart();

  EXPECT_EQ(Prefs::GetInt("AccumSessionCount"), 2);
  EXPECT_EQ(Prefs::GetInt("DailySessionCount"), 2);
  EXPECT_NEAR(Prefs::GetFloat("AccumSessionTime"), 5, 0.2);
  EXPECT_THAT(EventValuesOf(game, "session"),
              ElementsAre(ElementsAre(SecondsNear(3), SecondsNear(3), _, "60"),
                          ElementsAre(SecondsNear(2), SecondsNear(5), _, _)));
  EXPECT_EQ(ReadEvents(game).back().name, "farewell");
}

TEST_F(AnalyticsFront, EachMovementOfTheEconomyHasAValueUnlessThePlayerCheats) {
  const std::pair<const char*, int> movements[] = {
      {"coin", 100}, {"HighLight", 2}, {"ticket", 3}, {"hammer_coin", 1}, {"joker", 0}};
  for (const auto& [item, count] : movements)
    EconomyLog::SendEconomyLog(LOG_FROM::STAGE_CLEAR, LOG_TYPE::SUPPLY, item, count);
  Profile::SetUserLv(Profile::ENABLE_CHEAT);
  EconomyLog::SendEconomyLog(LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, "joker", 1);

  EXPECT_THAT(EventValuesOf(game, "Economy"),
              ElementsAre(ElementsAre("STAGE_CLEAR", "coin", "0", "2"), Contains("11.88"), Contains("-3"),
                          Contains("0.02")));
  EXPECT_TRUE(game.HasLogged("==== Economy : ON_PLAYING / joker / 1 / 19.8"));
}

TEST_F(AnalyticsFront, PurchasesAreCountedAndTheHighestPriceIsKept) {
  DataContainer::SetPostfix("MASTER");
  for (const char* price : {"4.99", "0.99", "free"}) CustomLog::SendIAPLog("pack", price, 250, "Store");
  EXPECT_THAT(EventValuesOf(game, "IAP").at(1), ElementsAre("pack", "0.99", "0001", "2", "250", "Store"));
  EXPECT_EQ(Prefs::GetInt("IAP_COUNT"), 3);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("IAP_PRICE"), 4.99f);
  EXPECT_EQ(Prefs::GetDate("PURCHASED_DAY").value().Date(), Clock::Today());
}

TEST_F(AnalyticsFront, RetentionIsReportedOnceOnAListedDayAndNeverForOneThatWasSkipped) {
  for (const int daysAway : {1, 1, 0, 6}) {
    StartAgain(TimeSpan::Days(daysAway));
    FirebaseEvent::RetentionEvent({2, 7});
  }
  EXPECT_THAT(ReadEvents(game), Contains(Field(&WrittenEvent::name, StartsWith("fb_d"))).Times(1));
  EXPECT_THAT(EventsNamed(game, "fb_d2"), SizeIs(1));
  EXPECT_THAT(EventsNamed(game, "ap_d2", "attribution.jsonl").at(0).params, ElementsAre(Pair("ap_d2", "1")));
}

TEST(InHouseLog, KeepsABoundedQueueWhileOfflineAndDeletesWholeEntries) {
  Game game = GameWithPlatform({.settings = {{"online", "false"}}});
  const auto send = [](const std::string& entry) {
    TaskManager::StartRoutine(PERANHelper::SendLog("https://a.test/", entry, true));
  };
  for (const char* entry : {"b", "ab", "b"}) send(entry);
  PERANHelper::DeleteLogQueue(PERANHelper::PopLogQueue().value());
  EXPECT_EQ(Prefs::GetString("PERANLogQueue"), "ab|");

  for (int i = 0; i < 120; ++i) send("x");
  EXPECT_EQ(std::ranges::count(Prefs::GetString("PERANLogQueue"), '|'), 99);
}

TEST(InHouseLog, EncodesUtf16UnitsWithTheKey) {
  EXPECT_EQ(PERANHelper::EncodeWithKey("añ€", "\x01\x02"), "YPOt");
}

}  // namespace
