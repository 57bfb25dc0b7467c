/*
 * Checks when a promotion plan counts as active and that a gift plan is handed out once. The first
 * test asks plans directly against the game's clock, region and device. The second puts a plan
 * into the static schedules and reads it back through the planner's Current calls, so the game has
 * to exist first.
 */
#include "monetisation/store/promotion_planner.h"

#include "monetisation/store/wallet.h"
#include "support/platform.h"

namespace {

using TNCommon::PromotionPlanner;
using Plan = PromotionPlanner::Plan;

// The game is installed and started on 2 March 2026 at 09:30, in the US.
TEST(PromotionPlanner, APlanIsActiveForItsWindowAndItsAudience) {
  const Game game = GameWithPlatform();
  const DateTime first(2026, 3, 1), fifth(2026, 3, 5), lastYear(2025, 6, 1);
  // The daily plans are judged by the hour: "mornings" covers 09:30 although its dates lie in
  // 2025, while "evenings" fails although its dates enclose today. Region codes are
  // case-sensitive, so "us" does not match.
  const std::pair<Plan, bool> cases[] = {
      {{.name = "no window"}, true},
      {{.name = "inside", .begin = first, .end = fifth}, true},
      {{.name = "over", .begin = lastYear, .end = first}, false},
      {{.name = "mornings",
        .begin = lastYear.AddHours(9),
        .end = lastYear.AddHours(10),
        .repeat = Plan::Repeat::Daily},
       true},
      {{.name = "evenings",
        .begin = first.AddHours(20),
        .end = fifth.AddHours(22),
        .repeat = Plan::Repeat::Daily},
       false},
      {{.name = "newcomers", .begin = first, .end = fifth, .user = Plan::TargetUser::New}, true},
      {{.name = "old hands", .begin = first, .end = fifth, .user = Plan::TargetUser::Existing}, false},
      {{.name = "abroad", .regions = std::vector<std::string>{"BR", "us"}}, false},
      {{.name = "tablets", .devices = std::vector{Plan::TargetDevice::iPad}}, false},
  };
  for (const auto& [plan, isActive] : cases) EXPECT_EQ(plan.IsActive(), isActive) << plan.name;
}

TEST(PromotionPlanner, AGiftIsDeliveredOnce) {
  const Game game = GameWithPlatform();
  EXPECT_FALSE(PromotionPlanner::CurrentEvent());
  *PromotionPlanner::schedules =
      std::vector<Plan>{{.name = "spring", .type = "gift", .items = {{"10000coins"}}}};
  // A plan of type "gift" is answered by CurrentGift and not by CurrentPlan.
  EXPECT_FALSE(PromotionPlanner::CurrentPlan());
  ASSERT_TRUE(PromotionPlanner::CurrentGift());

  PromotionPlanner::CurrentGift()->DeliverGift();
  // 5000 coins at the start and 10000 from the gift.
  EXPECT_EQ(Tarnwick::Wallet::GetItemCount("coin"), 15000);
  EXPECT_FALSE(PromotionPlanner::CurrentGift());
}

}  // namespace
