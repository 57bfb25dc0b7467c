/*
 * Checks when the special, first and weekend offers and the ad-free purchase are on sale, how long
 * they last and what a purchase changes. The offers keep their state in Prefs as indexes, prices
 * and days. The tests write these values or move the clock, then call InitSpecialOfferState or
 * InitWeekendState to have the state worked out anew, or return home, where offers may open by
 * themselves. Many cases set the clock back, which must neither lengthen an offer nor block the
 * next one.
 */
#include "core/data/data_container.h"
#include "core/navigation/scene.h"
#include "engine/text/label.h"
#include "monetisation/offers/sale_countdown.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"
#include "monetisation/store/dizud_izuv.h"
#include "support/shop.h"

namespace {

using namespace testing;
using namespace lobby;
using namespace shop;
using Special = SpecialOfferPopupHandler;
using Weekend = WeekendSalePopupHandler;

// Stored when no special offer runs, and also what RunningOffer gives when nothing is stored.
constexpr int kNone = -1;

int RunningOffer() { return Prefs::GetInt(Special::CURRINDEX, kNone); }

GameSetup At(std::string now, int packIndex, int levelIndex) {
  // Progress is captured by value, because the lambda runs after this function has returned.
  GameSetup setup = ReturningPlayer([=] { SaveProgress(packIndex, levelIndex); });
  setup.settings["now"] = std::move(now);
  return setup;
}

TEST(SpecialOffer, IsChosenByWhatThePlayerHasBoughtAndHolds) {
  struct Case {
    int lastOffer, coins;
    float highestPrice;
    // Since the last offer began, and since the last purchase.
    int hours;
    int expected;
  };
  // Without a last offer, offer 0 comes whatever the coins and prices are. After that 12500 coins
  // are too many and 12499 few enough, and 71 hours are too short a wait where 72 will do. A buyer
  // at 1.99 gets offer 2 right after offer 1, without any wait. Higher prices paid lead to other
  // offers, such as 3 after 9.99 and 4 after 24.99.
  constexpr Case cases[] = {
      {kNone, 90000, 24.99f, 0, 0}, {0, 12500, 0, 72, kNone},   {0, 12499, 0, 72, 1},
      {0, 100, 0, 71, kNone},       {1, 100, 1.99f, 0, 2},      {2, 100, 1.99f, 71, kNone},
      {2, 100, 1.99f, 72, 1},       {1, 100, 4.99f, 71, kNone}, {1, 100, 4.99f, 72, 0},
      {0, 100, 9.99f, 72, 3},       {0, 100, 24.99f, 72, 4},
  };
  const Game game = AtHome();
  // The last level of pack 2, directly before the first of pack 3, where the offers begin.
  SaveProgress(2, static_cast<int>(DataContainer::Data().packs.at(2).levels.size()) - 1);
  Special::InitSpecialOfferState();
  EXPECT_EQ(RunningOffer(), kNone) << "one level too early";

  SaveProgress(3, 0);
  for (const Case& c : cases) {
    // Clears the offer chosen by the case before, so that each case makes a new choice.
    Prefs::SetInt(Special::CURRINDEX, kNone);
    Prefs::SetInt(Special::LASTINDEX, c.lastOffer);
    Prefs::SetFloat("IAP_PRICE", c.highestPrice);
    Prefs::SetString(Special::SHOWDAY, Clock::Now().AddHours(-c.hours).Format());
    Prefs::SetString("PURCHASED_DAY", Clock::Now().AddHours(-c.hours).Format());
    SetOwned("coin", c.coins);
    Special::InitSpecialOfferState();
    // The distance from the start of the array is the number of the case; it relies on the loop
    // taking its cases by reference.
    EXPECT_EQ(RunningOffer(), c.expected) << "case " << &c - cases;
  }
}

TEST(SpecialOffer, LastsADayOrForTheLargeOnesHalfOfOne) {
  for (const auto& [offer, hours] : {std::pair(2, 24), std::pair(3, 12)}) {
    Game game = AtHome();
    Prefs::SetInt(Special::CURRINDEX, offer);
    Prefs::SetString(Special::SHOWDAY, Clock::Now().Format());
    // One minute before the end the offer still runs; the next minute brings the exact end, which
    // no longer belongs to it.
    game.MoveClock(TimeSpan::Hours(hours) - TimeSpan::Minutes(1));
    Special::InitSpecialOfferState();
    EXPECT_EQ(RunningOffer(), offer);
    game.MoveClock(TimeSpan::Minutes(1));
    Special::InitSpecialOfferState();
    EXPECT_EQ(RunningOffer(), kNone);
  }
}

TEST(SpecialOffer, OpensByItselfTwiceAndEndsWhenItIsBought) {
  Game game = AtHome(At("2026-03-02T09:30:00", 3, 0));
  AwaitPopup(game, "SpecialOfferPopup");
  EXPECT_THAT(game.TextOf("SpecialOfferPopup/time"), StartsWith("23:59:"));
  EXPECT_FALSE(Special::CanShowSpecialOfferPopup());
  ComeBack(game);
  AwaitPopup(game, "SpecialOfferPopup");
  // Two openings by itself are the limit, so the third return home stays quiet, though the popup
  // can still be opened by hand.
  ComeBack(game);
  game.Wait(2);
  EXPECT_EQ(PopupName(), "");

  OpenPopup(game, "SpecialOfferPopup");
  Purchase(game, "SpecialOfferPopup/hotdeal");
  AwaitNoPopup(game);
  EXPECT_EQ(Owned("coin"), 30000);
  EXPECT_EQ(Owned("hammer"), 2);
  EXPECT_FALSE(Special::CanShowSpecialOfferButton());
}

TEST(SpecialOffer, AClockSetBackStartsTheRunningOfferAgainAndNeverLengthensIt) {
  // The span is worked out when it is called, since it depends on the time in the game that runs
  // by then.
  const auto toNewYear1970 = [] { return DateTime(1970, 1, 1, 9) - Clock::Now(); };
  const std::pair<const char*, std::function<TimeSpan()>> cases[] = {
      {"an hour", [] { return TimeSpan::Hours(-1); }},
      {"a day", [] { return TimeSpan::Days(-1); }},
      {"to 1970", toNewYear1970},
  };
  for (const auto& [back, span] : cases) {
    Game game = AtHome(At("2026-03-03T10:00:00", 3, 0));
    AwaitPopup(game, "SpecialOfferPopup");
    ASSERT_THAT(game.TextOf("SpecialOfferPopup/time"), StartsWith("23:59:"));
    ComeBack(game, span());
    AwaitPopup(game, "SpecialOfferPopup");
    // The offer began at ten. With the clock an hour back and the old start kept, 25 hours would
    // be left; starting it again at the new time gives a full day.
    EXPECT_THAT(game.TextOf("SpecialOfferPopup/time"), StartsWith("23:59:")) << back;
    ComeBack(game);
    EXPECT_THAT(game.TextOf("MainScene/specialOffer/time"), StartsWith("23:59:")) << back;

    // The restarted offer must also end on time: it still runs a minute before its day is over,
    // and the next minute ends it.
    game.MoveClock(TimeSpan::Days(1) - TimeSpan::Minutes(1));
    Special::InitSpecialOfferState();
    EXPECT_EQ(RunningOffer(), 0) << back;
    game.MoveClock(TimeSpan::Minutes(1));
    Special::InitSpecialOfferState();
    EXPECT_EQ(RunningOffer(), kNone) << back;
  }
}

TEST(SpecialOffer, ACountdownOnScreenFollowsAClockSetBackAtOnce) {
  Game game = AtHome(At("2026-03-03T10:00:00", 3, 0));
  AwaitPopup(game, "SpecialOfferPopup");
  const auto afterAnHourBack = [&game](const char* countdown) {
    game.MoveClock(TimeSpan::Hours(-1));
    // Nothing calls InitSpecialOfferState here, so the countdown itself has to notice the change
    // while it is on screen.
    game.Wait(1.5);
    return game.TextOf(countdown);
  };
  const auto isWhole = AnyOf(StartsWith("23:59:"), Eq("24:00:00"));
  EXPECT_THAT(afterAnHourBack("SpecialOfferPopup/time"), isWhole);
  game.Back();
  AwaitNoPopup(game);
  EXPECT_THAT(afterAnHourBack("MainScene/specialOffer/time"), isWhole);
}

TEST(SpecialOffer, TheWaitForTheNextOfferCountsFromAClockSetBack) {
  // After a purchase the wait counts from it, otherwise from the start of the last offer.
  for (const auto& [highestPrice, next] : {std::pair(4.99f, 0), std::pair(0.0f, 1)}) {
    Game game = AtHome(At("2026-03-03T10:00:00", 3, 0));
    // Ends the offer that opened with the start, while its stored day stays behind for the wait to
    // count from.
    Prefs::SetInt(Special::CURRINDEX, kNone);
    Prefs::SetFloat("IAP_PRICE", highestPrice);
    Prefs::SetString("PURCHASED_DAY", Clock::Now().Format());
    game.MoveClock(DateTime(1970, 1, 1, 9) - Clock::Now());
    // This call meets days that lie in the future and has to begin the wait at the new time. Only
    // then do three days, which are the 72 hours of the wait, bring the next offer.
    Special::InitSpecialOfferState();
    EXPECT_EQ(RunningOffer(), kNone);
    game.MoveClock(TimeSpan::Days(3));
    Special::InitSpecialOfferState();
    EXPECT_EQ(RunningOffer(), next) << "three days later as the clock now counts, after " << highestPrice;
  }
}

TEST(Offers, TheCloseAfterTheCoinFlightNeverHitsAnotherPopup) {
  Game game = AtHome();
  OpenPopup(game, "FirstOfferPopup");
  Purchase(game, "FirstOfferPopup/buy");
  // Queued before the close, so the store takes the place of the offer while the coins may still
  // be flying. The delayed close that follows them must then leave the store open.
  Scene::QueuePopup("StorePopup");
  Scene::ClosePopup("FirstOfferPopup");
  game.Wait(3);
  EXPECT_EQ(PopupName(), "StorePopup");
}

TEST(WeekendSale, SellsEachDealOnceAWeekAlsoAcrossNewYear) {
  Game game = AtHome(At("2026-12-26T12:00:00", 1, 0));
  AwaitPopup(game, "WeekendSalePopup");
  // From Saturday noon to the end of Sunday there are 36 hours.
  EXPECT_THAT(game.TextOf("WeekendSalePopup/time"), StartsWith("35:59:"));

  Purchase(game, "WeekendSalePopup/weekendpack");
  EXPECT_EQ(Owned("hammer"), 3);
  EXPECT_EQ(Owned("wave"), 1);
  Purchase(game, "WeekendSalePopup/weekenddeal1");
  game.Wait(2);
  EXPECT_TRUE(game.IsShown("weekenddeal1/owned"));
  EXPECT_FALSE(game.CanTap("WeekendSalePopup/weekenddeal1"));
  Purchase(game, "WeekendSalePopup/weekenddeal2");
  AwaitNoPopup(game);

  // The days add up from one call to the next: 26 December, then the 27th, 1 January, the 2nd and
  // the 9th.
  const auto isOnAfter = [&game](int days) {
    game.MoveClock(TimeSpan::Days(days));
    Weekend::InitWeekendState();
    return Weekend::CanWeekendSale();
  };
  EXPECT_FALSE(isOnAfter(1)) << "Sunday: both are bought";
  EXPECT_FALSE(isOnAfter(5)) << "Friday";
  EXPECT_TRUE(isOnAfter(1)) << "2 January, still week 53";
  // Marks the deals as bought in week 53. They are on sale again in week 1, so a change of week
  // must count even though the number gets smaller.
  for (const auto deal : Weekend::kDeals) Prefs::SetInt(deal, 1);
  EXPECT_TRUE(isOnAfter(7)) << "week 1";
}

TEST(WeekendSale, ADealThatIsApprovedLateGoesOffSaleInTheOpenPopup) {
  Game game = AtHome(At("2026-12-26T12:00:00", 1, 0));
  AwaitPopup(game, "WeekendSalePopup");
  Purchase(game, "WeekendSalePopup/weekenddeal1", "defer");
  // The approval arrives while the popup is open, which has to take this deal off sale by itself
  // and leave the other one.
  game.Wait(LocalPurchasing::kApprovalSeconds + 1);
  EXPECT_FALSE(game.CanTap("WeekendSalePopup/weekenddeal1"));
  EXPECT_TRUE(game.CanTap("WeekendSalePopup/weekenddeal2"));
}

TEST(WeekendSale, ItsButtonCountsDownAndGoesAtMidnight) {
  Game game = AtHome(At("2026-03-08T23:59:30", 1, 0));
  AwaitPopup(game, "WeekendSalePopup");
  const auto& button = game.Get<SaleButtonAnimation>("MainScene");
  EXPECT_THAT(button.timeText->Text(), StartsWith("00:00:2"));
  // Half a minute was left at the start, so this passes midnight and the end of the sale.
  game.Wait(31);
  EXPECT_FALSE(button.GetObject().IsActiveSelf());
}

// On each popup a tag lets the sale's title and its time left take turns.
TEST(Offers, TheFirstOfferAndTheWeekendSaleCountDownOnATag) {
  Game game = AtHome(At("2026-03-08T23:59:00", 1, 0));
  AwaitPopup(game, "WeekendSalePopup");
  // A line is in view when it rests near the middle of the tag; the other one is moved away from
  // it meanwhile.
  const auto inView = [](const Transform& line) { return std::abs(line.LocalPosition().y) < 0.03f; };
  const auto& weekend = game.Get<SaleTextAnimation>("WeekendSalePopup");
  EXPECT_EQ(weekend.saleType, "weekend");
  EXPECT_TRUE(game.WaitUntil([&] { return inView(*weekend.timeTextTrans); }, 3));
  EXPECT_THAT(weekend.timeText->Text(), StartsWith("00:00:5"));
  EXPECT_EQ(weekend.saleText->Text(), "Weekend");
  game.Tap("WeekendSalePopup/close");
  AwaitNoPopup(game);

  OpenPopup(game, "FirstOfferPopup");
  const auto& first = game.Get<SaleTextAnimation>("FirstOfferPopup");
  EXPECT_EQ(first.saleType, "first");
  game.Wait(1.5);
  // The first offer opens a window of twelve hours, of which a few seconds have passed by now.
  EXPECT_THAT(first.timeText->Text(), StartsWith("11:59:5"));
}

TEST(FirstOffer, KeepsItsWindowForTwelveHoursAndCountsShowingsByTheDay) {
  Game game = AtHome();
  // Moves the clock, opens the popup and closes it again, so each call also counts as a showing.
  // It returns hours and minutes, as the seconds depend on how long the steps take.
  const auto timeLeftAfter = [&game](int hours) {
    game.MoveClock(TimeSpan::Hours(hours));
    OpenPopup(game, "FirstOfferPopup");
    const std::string time = game.TextOf("FirstOfferPopup/time");
    game.Tap("FirstOfferPopup/close");
    AwaitNoPopup(game);
    return time.substr(0, 5);
  };
  // Opens the window that the next call finds with five of its twelve hours gone.
  timeLeftAfter(0);
  EXPECT_EQ(timeLeftAfter(5), "06:59");
  EXPECT_EQ(Prefs::GetInt("DAY_SHOW_COUNT"), 2);
  // By now 25 hours have passed since the window opened. It is over, so a new one begins, and the
  // new day starts its count of showings at 1.
  EXPECT_THAT(timeLeftAfter(20), AnyOf("12:00", "11:59"));
  EXPECT_EQ(Prefs::GetInt("DAY_SHOW_COUNT"), 1);
  EXPECT_THAT(timeLeftAfter(-24), AnyOf("12:00", "11:59")) << "a clock set back lengthens no window";
}

TEST(AdsFree, MakesAPayerAndCannotBeBoughtTwice) {
  Game game = AtHome();
  OpenPopup(game, "AdsFreePopup");
  Purchase(game, "AdsFreePopup/buy");
  // Gives the popup time to close, which it must not do: it stays open with its button out of use.
  game.Wait(2);
  EXPECT_TRUE(Tarnwick::Store::DizudIzuv::IsRich());
  EXPECT_EQ(PopupName(), "AdsFreePopup");
  EXPECT_FALSE(game.CanTap("AdsFreePopup/buy"));
}

}  // namespace
