/*
 * Drives the gift popups through taps and messages and checks what reaches the wallet and the
 * event log. The helpers bring a popup up in a known state, press it or run its video, and wait
 * until it has gone; the tests then compare the wallet with what it held before. Prefs keys decide
 * which gift is due, so a test writes or deletes them before the popup is shown. The last two
 * tests leave the popups out and check the prize table and the reward calendar directly.
 */
#include "core/navigation/scene.h"
#include "meta/rewards/daily7_reward_popup_handler.h"
#include "meta/rewards/daily_reward.h"
#include "meta/rewards/daily_reward_popup_handler.h"
#include "meta/rewards/update_popup_handler.h"
#include "support/events.h"
#include "support/lobby.h"
#include "support/shop.h"

using namespace lobby;
using testing::ElementsAre;

namespace {

// The count is of steps already taken, so the popup offers the one after it: 6 shows day 7 as
// today's.
Game OnLadderStep(int stepsTaken) {
  Game game = AtHome(ReturningPlayer([stepsTaken] {
    Daily7RewardPopupHandler::SetDaily7Reward();
    Prefs::SetInt(Daily7RewardPopupHandler::GAIN_COUNT, stepsTaken);
  }));
  AwaitPopup(game, "Daily7RewardPopup");
  return game;
}

// Presses everything in every frame, from the popup's entrance until it is gone.
void Hammer(Game& game, const Ref<Object>& popup) {
  // The four messages go out in one frame with no check between them, so later ones reach a popup
  // that an earlier one has already begun to close. OPTIONAL lets a popup lack a handler for some
  // of them.
  ASSERT_TRUE(game.WaitUntil([&] {
    if (!popup->IsActiveInHierarchy()) return true;
    for (const char* press : {"OnClickClaim", "OnEscape", "OnClickClose", "OnClickVideo"}) {
      popup->SendMessage(press, {}, Receiver::OPTIONAL);
    }
    return false;
  }));
  AwaitNoPopup(game);
}

void CutVideoShort(Game& game, const std::string& popup) {
  game.Tap(popup + "/video");
  game.Wait(1);
  shop::CloseAd(game);
}

void WatchVideo(Game& game, const std::string& popup) {
  game.Tap(popup + "/video");
  shop::WatchVideo(game);
}

// One value of each event of that name.
std::vector<std::string> Reported(const Game& game, std::string_view event, size_t position) {
  std::vector<std::string> column;
  for (const auto& values : EventValuesOf(game, event)) column.push_back(values.at(position));
  return column;
}

// Opens the daily reward with 10,000 coins in the wallet, makes its prize 1000 coins and turns a card.
void PickCoins(Game& game) {
  // Setting the wallet and deleting the key make this repeatable within one game. The prize is
  // overwritten after the popup has opened and before the card is turned, so the popup's own
  // choice does not matter.
  SetOwned("coin", 10'000);
  Prefs::DeleteKey(DailyRewardPopupHandler::DAILY_KEY);
  Scene::ShowPopup("DailyRewardPopup");
  game.Wait(3);
  auto& daily = game.Get<DailyRewardPopupHandler>("DailyRewardPopup");
  daily.rewardItem = "coin";
  daily.rewardValue = 1000;
  game.Tap("DailyRewardPopup/card7");
}

TEST(Gift, IsPaidOnceWhateverIsPressedAndWhen) {
  Game game = AtHome();
  // Item and count are what each popup pays for a single claim; a second payment would double the
  // difference.
  const std::tuple<const char*, const char*, int> gifts[] = {
      {"UpdatePopup", "ticket", 3}, {"WelcomebackPopup", "ticket", 3}, {"Daily7RewardPopup", "highlight", 1}};
  for (const auto& [popup, item, count] : gifts) {
    const int before = Owned(item);
    Scene::ShowPopup(popup);
    Hammer(game, game.Get(popup));
    EXPECT_EQ(Owned(item), before + count) << popup;
  }

  PickCoins(game);
  Hammer(game, game.Get("DailyRewardPopup"));
  EXPECT_EQ(Owned("coin"), 11'000);

  Scene::ShowPopup("UpdatePopup");
  game.Get<UpdatePopupHandler>("UpdatePopup").rewardItem = "coin";
  Hammer(game, game.Get("UpdatePopup"));
  // Only the item was replaced; the count of three stays, so 11,000 becomes 11,003.
  EXPECT_EQ(Owned("coin"), 11'003);
  // One entry for each gift, in the order they were shown. A gift reported twice would add an
  // entry.
  EXPECT_THAT(Reported(game, "Economy", 0),
              ElementsAre("UPDATE_REWARD", "WELCOME_BACK", "DAY_7_REWARD", "DAILY_REWARD", "UPDATE_REWARD"));
}

TEST(UpdateGift, IsForfeitedByClosingIt) {
  Game game = AtHome(ReturningPlayer([] { Prefs::SetInt(UpdatePopupHandler::UPDATE_KEY, 22); }));
  const int tickets = Owned("ticket");
  game.Tap("UpdatePopup/close");
  AwaitNoPopup(game);
  ComeBack(game);
  // Closing has used the gift up: coming back neither shows the popup again nor adds tickets.
  EXPECT_EQ(PopupName(), "");
  EXPECT_EQ(Owned("ticket"), tickets);
}

TEST(Ladder, OffersTheVideoAgainAfterOneWasCutShortAndThenDoublesTheStep) {
  Game game = OnLadderStep(6);
  const int coins = Owned("coin");
  EXPECT_EQ(game.TextOf("Daily7RewardPopup/day7"), "Today");
  CutVideoShort(game, "Daily7RewardPopup");
  EXPECT_EQ(Owned("coin"), coins);
  WatchVideo(game, "Daily7RewardPopup");
  AwaitNoPopup(game);
  // The seventh step is worth 3000 coins, and the completed video doubles it.
  EXPECT_EQ(Owned("coin"), coins + 6000);
  // One impression covers both tries: the first ends in Fail, the second in Complete and then
  // Receive.
  EXPECT_THAT(Reported(game, "Video", 1),
              ElementsAre("Impression", "Show", "Fail", "Show", "Complete", "Receive"));
}

TEST(Ladder, SurvivesACountOutOfRange) {
  // A negative count is taken as the start of the ladder, whose first gift is one highlight.
  // Closing this popup still pays the step, unlike closing the update gift.
  Game game = OnLadderStep(-5);
  const int highlights = Owned("highlight");
  game.Tap("Daily7RewardPopup/close");
  AwaitNoPopup(game);
  EXPECT_EQ(Owned("highlight"), highlights + 1);

  const int coins = Owned("coin");
  // Past the end of the ladder a claim pays no coins, but it must still close the popup.
  Prefs::SetInt(Daily7RewardPopupHandler::GAIN_COUNT, 99);
  Scene::ShowPopup("Daily7RewardPopup");
  game.Tap("Daily7RewardPopup/claim");
  AwaitNoPopup(game);
  EXPECT_EQ(Owned("coin"), coins);
}

TEST(DailyPick, WaitsOnTheHomeScreenWhenItIsClosedBeforeThePick) {
  Game game = AtHome(ReturningPlayer([] { Prefs::DeleteKey(DailyRewardPopupHandler::DAILY_KEY); }));
  game.Tap("DailyRewardPopup/close");
  game.Tap("MainScene/daily");
  game.Wait(3);
  game.Tap("DailyRewardPopup/card0");
  game.Tap("DailyRewardPopup/close");
  AwaitNoPopup(game);
  // The button outlives a close without a pick, and goes once a card has been turned.
  EXPECT_FALSE(game.IsShown("MainScene/daily"));
}

TEST(DailyPick, CanStillBeClaimedAfterAFailedVideoAndIsDoubledByAWatchedOne) {
  Game game = AtHome();
  PickCoins(game);
  CutVideoShort(game, "DailyRewardPopup");
  game.Tap("DailyRewardPopup/claim");
  AwaitNoPopup(game);
  // The failed video leaves the prize at its plain 1000, on top of the 10,000 that PickCoins sets.
  EXPECT_EQ(Owned("coin"), 11'000);

  PickCoins(game);
  WatchVideo(game, "DailyRewardPopup");
  AwaitNoPopup(game);
  EXPECT_EQ(Owned("coin"), 12'000);
  // The doubled prize is reported at its plain worth.
  const std::vector<std::string> worths = Reported(game, "Economy", 3);
  ASSERT_EQ(worths.size(), 2u);
  EXPECT_EQ(worths[0], worths[1]);
}

TEST(DailyPick, HelpsMoreThePoorerThePlayerIs) {
  // The cases sit on both sides of the limits: 5000 and 3000 still belong to the poorer group,
  // 5001 and 3001 do not. A player who has purchased gets coins in place of tickets.
  const struct {
    int wealth = 0;
    bool hasPurchased = false;
    DailyPrize last;
  } cases[] = {
      {5001, false, {"highlight", 1}}, {5000, false, {"ticket", 3}}, {3001, false, {"ticket", 3}},
      {3000, false, {"ticket", 5}},    {5000, true, {"coin", 1500}}, {3000, true, {"coin", 2000}},
  };
  for (const auto& [wealth, hasPurchased, last] : cases) {
    EXPECT_EQ(DailyPrizeCandidates(wealth, 1000, hasPurchased).back(), last) << wealth;
  }
}

TEST(RewardCalendar, SkipsOrKeepsMissedDaysAndRunsOutOrRepeats) {
  using Tarnwick::DailyReward;
  Game game({.boots = false});
  DailyReward::rules->limit = 3;
  DailyReward::MarkTodayReward();
  game.MoveClock(TimeSpan::Hours(20));
  EXPECT_FALSE(DailyReward::IsRewardDay());
  DailyReward::rules->timeType = DailyReward::TIME_TYPE::DAY_1;
  EXPECT_TRUE(DailyReward::IsRewardDay());

  game.MoveClock(TimeSpan::Hours(30));
  // The marked day counts as day 1, so 50 hours later it is day 3. One day more would be day 4,
  // beyond the limit of 3, hence kNoDay.
  EXPECT_EQ(DailyReward::GetRewardDay(), 3);
  game.MoveClock(TimeSpan::Days(1));
  EXPECT_EQ(DailyReward::GetRewardDay(), DailyReward::kNoDay);
  DailyReward::rules->isProgressive = true;
  // Progressive rules do not count missed days: after the one reward taken, the next is day 2
  // however late it is.
  EXPECT_EQ(DailyReward::GetRewardDay(), 2);

  *DailyReward::rules = {.isRepeatDailyReward = true, .limit = 3};
  // With repetition, day 4 of a calendar of 3 wraps round to day 1, and the mark from the first
  // round no longer counts for it.
  EXPECT_EQ(DailyReward::GetRewardDay(), 1);
  EXPECT_FALSE(DailyReward::HasRecivedReward(1));
}

}  // namespace
