// What a player gets, day after day, across real restarts.

#include "core/navigation/scene.h"
#include "core/util/common_func.h"
#include "meta/rewards/daily_reward_popup_handler.h"
#include "services/notifications/local_notifications.h"
#include "support/lobby.h"

using namespace lobby;
using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAreArray;

namespace {

constexpr TimeSpan kDay = TimeSpan::Days(1);

// Claims whatever the home screen has queued, and tells which popups came.
std::vector<std::string> CollectGifts(Game& game) {
  // Gives the popups in the order they came, and an empty list if none is open after the first
  // second. The four seconds after a claim let the next popup appear; a gift that came later would
  // be missed.
  std::vector<std::string> seen;
  for (game.Wait(1); Scene::IsPopupOpen(); game.Wait(4)) {
    seen.push_back(PopupName());
    if (seen.back() == "DailyRewardPopup") {
      // The daily reward can be claimed only after a card has been turned, so the card comes
      // before the common claim button.
      game.Wait(3);
      game.Tap("DailyRewardPopup/card3");
    }
    game.Tap(seen.back() + "/claim");
  }
  return seen;
}

// When the device will notify, as "03-09 16".
std::vector<std::string> Reminders() {
  std::vector<std::string> times;
  for (const auto& [index, reminder] : Game::Service<Notifications, LocalNotifications>().Scheduled()) {
    // The format cuts the minutes off, so a reminder set a few seconds before 11:00 would read as
    // 10. The added minute carries it over the hour.
    times.push_back((reminder.date + TimeSpan::Minutes(1)).Format("MM-dd HH"));
  }
  return times;
}

// Daily reminders on those days from today, and the three calls to an absent player.
auto AreDailyOn(std::initializer_list<int> days) {
  // Days count from the game's clock at the time of the call, so call this after the clock has
  // been moved. An empty list still expects the three calls at 16 o'clock, and any reminder beyond
  // those listed fails the match.
  std::vector<std::string> times;
  for (int day : days) times.push_back(Clock::Today().AddDays(day).Format("MM-dd 11"));
  for (int day : {7, 14, 28}) times.push_back(Clock::Today().AddDays(day).Format("MM-dd 16"));
  return UnorderedElementsAreArray(times);
}

TEST(ReturningPlayer, ClimbsTheLadderForSevenDaysAndThenGetsTheDailyReward) {
  // Starts with nothing but consent stored, so this is a new player, who lands in play and not on
  // the home screen.
  Game game({.prepare = StoreConsent});
  AwaitScene(game, "PlayScene");
  EXPECT_THAT(Reminders(), AreDailyOn({0, 1, 2, 3, 4, 5, 6}));
  ComeBack(game);
  EXPECT_THAT(Reminders(), AreDailyOn({1, 2, 3, 4, 5, 6}));

  const std::pair<const char*, int> ladder[] = {{"highlight", 1}, {"hammer", 1}, {"wave", 1},   {"ticket", 1},
                                                {"ticket", 2},    {"ticket", 3}, {"coin", 3000}};
  for (const auto& [item, count] : ladder) {
    SCOPED_TRACE(Clock::Now().Format());
    const int before = Owned(item);
    EXPECT_THAT(CollectGifts(game), ElementsAre("Daily7RewardPopup"));
    // Killed right after the claim: the gift and the mark that it was taken must both be saved
    // already, or it would be lost or offered again.
    game.KillAndRestart();
    AwaitScene(game, "MainScene");
    EXPECT_THAT(CollectGifts(game), IsEmpty());
    EXPECT_EQ(Owned(item), before + count);
    EXPECT_FALSE(game.IsShown("MainScene/daily"));

    // Moves on to the next step's day. After the seventh round this leaves the daily reward
    // waiting for the lines below.
    ComeBack(game, kDay);
    EXPECT_THAT(Reminders(), AreDailyOn({1, 2, 3, 4, 5}));
  }

  const auto& daily = game.Get<DailyRewardPopupHandler>("DailyRewardPopup");
  // The prize is already settled before a card is turned, so it can be read here. The expected
  // total must be worked out before the claim changes the wallet.
  const auto [item, expected] = std::pair(daily.rewardItem, Owned(daily.rewardItem) + daily.rewardValue);
  EXPECT_THAT(CollectGifts(game), ElementsAre("DailyRewardPopup"));
  ComeBack(game);
  EXPECT_THAT(CollectGifts(game), IsEmpty());
  EXPECT_EQ(Owned(item), expected);
}

TEST(ReturningPlayer, IsWelcomedAfterAFullWeekAway) {
  Game game = AtHome(ReturningPlayer([] { Prefs::SetInt("Tutorial_Quest", 1); }));
  // This much wealth keeps tickets out of the daily pick, so the three tickets at the end can come
  // only from the welcome gift.
  SetOwned("coin", 50'000);
  const int tickets = Owned("ticket");
  // One hour short of a week brings no welcome; the full seven days further down do.
  ComeBack(game, TimeSpan::Days(7) - TimeSpan::Hours(1));
  EXPECT_THAT(CollectGifts(game), ElementsAre("DailyRewardPopup"));

  ComeBack(game, TimeSpan::Days(7));
  EXPECT_THAT(Reminders(), AreDailyOn({}));
  EXPECT_THAT(CollectGifts(game), ElementsAre("WelcomebackPopup", "DailyRewardPopup"));
  // Leaving the home screen and coming back to it must not queue the gifts again.
  Scene::ChangeTo("PackageScene");
  AwaitScene(game, "PackageScene");
  game.Back();
  AwaitScene(game, "MainScene");
  EXPECT_THAT(CollectGifts(game), IsEmpty());
  EXPECT_EQ(Owned("ticket"), tickets + 3);
}

TEST(ReturningPlayer, GetsEveryGiftThatIsDueInOrderAndTheUpdateGiftOnce) {
  Game game = AtHome();
  // Without coins or tickets the player cannot pay for a level, which brings a second
  // WelcomebackPopup besides the one for the long absence. It comes last, although the gifts
  // before it have already paid tickets.
  SetOwned("coin", 0);
  SetOwned("ticket", 0);
  Prefs::SetInt("UPDATE_KEY", 22);
  ComeBack(game, TimeSpan::Days(8));
  EXPECT_THAT(CollectGifts(game),
              ElementsAre("UpdatePopup", "WelcomebackPopup", "DailyRewardPopup", "WelcomebackPopup"));
  // Three tickets from each gift; the first two have made the player too rich for tickets from the daily
  // pick.
  EXPECT_EQ(Owned("ticket"), 9);
  ComeBack(game);
  EXPECT_THAT(CollectGifts(game), IsEmpty());
}

TEST(ReturningPlayer, WhoIsBothBackAndBrokeIsWelcomedTwice) {
  Game game = AtHome();
  SetOwned("coin", 0);
  SetOwned("ticket", 0);
  ComeBack(game, TimeSpan::Days(8));
  EXPECT_THAT(CollectGifts(game), ElementsAre("WelcomebackPopup", "DailyRewardPopup", "WelcomebackPopup"));
}

TEST(ReturningPlayer, WhoCannotPayForALevelGetsTicketsOnceADay) {
  Game game = AtHome(ReturningPlayer([] { SaveProgress(0, 8); }));
  const auto spendAll = [] {
    // One coin short of a level and no ticket: the least poverty that earns the gift.
    SetOwned("coin", CommonFunc::GetLevelCost() - 1);
    SetOwned("ticket", 0);
  };
  spendAll();
  ComeBack(game);
  EXPECT_THAT(CollectGifts(game), ElementsAre("WelcomebackPopup"));
  game.Tap("MainScene/play");
  game.Tap("ReadyPopup/play");
  AwaitScene(game, "PlayScene");
  // Three tickets from the gift, less the one that paid for the level.
  EXPECT_EQ(Owned("ticket"), 2);

  spendAll();
  ComeBack(game);
  // Just as poor as before, but on the same day: the gift for the broke comes once a day.
  EXPECT_THAT(CollectGifts(game), IsEmpty());
  ComeBack(game, kDay);
  EXPECT_THAT(CollectGifts(game), ElementsAre("DailyRewardPopup", "WelcomebackPopup"));
  // Five tickets from the daily pick, its prize for the poorest, and three from the welcome gift.
  EXPECT_EQ(Owned("ticket"), 5 + 3);
}

TEST(ReturningPlayer, GetsNothingTwiceBySettingTheClockBack) {
  Game game = AtHome();
  // The last claim now lies 20 days ahead. No gift is due, no daily reminder falls within the
  // coming week, and the earlier date does not count as another visit.
  ComeBack(game, TimeSpan::Days(-20));
  EXPECT_THAT(CollectGifts(game), IsEmpty());
  EXPECT_THAT(Reminders(), AreDailyOn({}));
  EXPECT_EQ(Prefs::GetInt("quest_visitday_count"), 1);
}

TEST(Reminders, PromiseTheDailyGiftOnlyFromTheDayAfterItWasLastClaimed) {
  Game game = AtHome();
  ComeBack(game, TimeSpan::Days(-2));
  // The last claim is now two days ahead, on day 2, so the first reminder is for day 3.
  EXPECT_THAT(Reminders(), AreDailyOn({3, 4, 5, 6}));

  // Adding the difference to the present time lands on exactly that date. The gifts are then
  // claimed in 2100, so that back in 1970 neither the daily gift nor a welcome can be promised.
  ComeBack(game, DateTime(2100, 1, 1, 10) - Clock::Now());
  EXPECT_THAT(CollectGifts(game), ElementsAre("WelcomebackPopup", "DailyRewardPopup"));
  ComeBack(game, DateTime(1970, 1, 1, 10) - Clock::Now());
  EXPECT_THAT(CollectGifts(game), IsEmpty());
  EXPECT_THAT(Reminders(), IsEmpty()) << "nor a welcome gift for a week away, taken last in 2100";
}

TEST(Reminders, FollowTheSwitchInTheSettings) {
  Game game = AtHome();
  game.Tap("MainScene/setting");
  game.Tap("SettingPopup/push");
  EXPECT_THAT(Reminders(), IsEmpty());
  // The switch must hold across a kill, and the new start must not schedule the reminders again.
  game.KillAndRestart();
  AwaitScene(game, "MainScene");
  EXPECT_THAT(Reminders(), IsEmpty());

  game.Tap("MainScene/setting");
  game.Tap("SettingPopup/push");
  EXPECT_THAT(Reminders(), AreDailyOn({1, 2, 3, 4, 5, 6})) << "today's gift was claimed";
}

TEST(Reminders, OfTheWeekendSaleNeedAWeekdayAndADealToBuy) {
  Game game = AtHome(ReturningPlayer([] { SaveProgress(1, 0); }));
  const auto isRemindedAfterPause = [&] {
    // Reminders are read after the game has gone to the background, where they are set for the
    // present deals and clock. Comparing with 1 also rejects a reminder set twice.
    game.Minimise();
    return std::ranges::count(Reminders(), "03-08 20") == 1;
  };
  // With one deal bought the other is still to be had, so the reminder stays; it goes when both
  // are bought.
  Prefs::SetInt("weekenddeal1", 1);
  EXPECT_TRUE(isRemindedAfterPause());
  Prefs::SetInt("weekenddeal2", 1);
  EXPECT_FALSE(isRemindedAfterPause());
  // Puts a deal back on offer, so that from here on only the clock can make a difference. It is
  // kept four days on and gone on the fifth.
  Prefs::SetInt("weekenddeal2", 0);
  game.MoveClock(TimeSpan::Days(4));
  EXPECT_TRUE(isRemindedAfterPause());
  game.MoveClock(kDay);
  EXPECT_FALSE(isRemindedAfterPause());
}

}  // namespace
