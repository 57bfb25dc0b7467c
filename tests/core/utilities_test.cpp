/*
 * Covers separate helpers that share no state: a component that exists once, themes, time left,
 * staged activation, stored values and grid points. Tests that need objects, preferences or a
 * clock create a game that does not boot, and they set the clock or the stored values before
 * asking the helper.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/themes/themed_components.h"
#include "core/util/common_func.h"
#include "core/util/incremental_update.h"
#include "core/util/point.h"
#include "core/util/prefs_serializer.h"
#include "core/util/singleton_component.h"
#include "support/game.h"

namespace {

class Lighthouse final : public SingletonComponent<Lighthouse> {};

TEST(SingletonComponent, TheFirstToWakeStaysUntilItIsGone) {
  Game game({.boots = false});
  Lighthouse& first = Object::Create("first").Add<Lighthouse>();
  game.ExpectError("Destory for SingletonComponent");
  const Ref<Lighthouse> second = Object::Create("second").Add<Lighthouse>();
  game.Frames();
  // Only the surplus component is removed; the object that carried it stays.
  EXPECT_TRUE(first.IsValid() && !second && game.IsShown("second"));

  first.GetObject().Destroy();
  game.Frames();
  // With the first one gone, asking for the instance creates a temporary one.
  EXPECT_THAT(Lighthouse::Instance().GetObject().Name(),
              testing::MatchesRegex("Temp Instance of .*Lighthouse"));
}

TEST(Themes, AComponentTakesTheLookOfEachThemeThatItKnows) {
  Game game({.resources = {{"TNThemeSettings.json",
                            R"({"themeInfos":[{"themeName":"day","collections":["btn_green_"]},
                                                       {"themeName":"dusk","collections":["btn_blue_"]}]})"}},
             .boots = false});
  Object& object = Object::Build("button", nullptr, [](Object& built) {
    built.Add<Sprite>("btn_green_s");
    auto& themed = built.Add<TNThemeSprite>();
    themed.useOffset = true;
    themed.ThemeItems = {{{"day", true, kWhite, {1, 0}}, "btn_green_"},
                         {{"dusk", true, kBlack, {0, 2}}, "btn_blue_"},
                         {{"night", false}}};
  });
  // The first theme is applied as soon as the object is built, including its offset.
  EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(TNTheme::Instance().GetCollection("dusk", "btn_green_"), "btn_blue_");

  TNThemeHelper::SetThemeName("night");
  EXPECT_FALSE(object.IsActiveSelf());
  TNThemeHelper::SetThemeName("dusk");
  // A theme that the settings do not know changes nothing, so the look of dusk stays.
  TNThemeHelper::SetThemeName("unknown");
  EXPECT_TRUE(object.IsActiveSelf());
  // Only the collection prefix is exchanged and the rest of the name is kept: btn_green_s becomes
  // btn_blue_s.
  EXPECT_EQ(object.Get<Sprite>()->SpriteName(), "btn_blue_s");
  EXPECT_EQ(object.Get<Sprite>()->GetColor(), kBlack);
  // The offset replaces that of the day theme and is not added to it, or x would still be 1.
  EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(0, 2, 0));
}

TEST(CommonFunc, CountsTheTimeLeftInHours) {
  Game game({.boots = false});
  // The results fit a clock at 09:30 on the day before this time. Hours run on past 24, and a time
  // that has passed puts a minus on hours and minutes separately.
  EXPECT_EQ(CommonFunc::GetLeftTime("2026-03-03 11:33:04"), "26:03:04");
  EXPECT_EQ(CommonFunc::GetLeftTime("2026-03-02 08:29:00"), "-01:-01:00");
  EXPECT_EQ(CommonFunc::GetLeftTime("soon"), "00:00:00");
}

TEST(IncrementalUpdate, AnEarlierPlayerWaitsForTheirDay) {
  Game game({.settings = {{"now", "2026-03-02T12:00:00"}}, .boots = false});
  EXPECT_TRUE(IncrementalUpdate::IsActive("forNewPlayer", 10000));
  // An earlier installation time turns the new player into one who has to wait for the day given
  // by their seed index.
  Prefs::SetString("installed", "2026-01-01 00:00:00");
  const int wait = IncrementalUpdate::GetSeedIdx(10000);
  // A longer wait makes sure that the check before the clock moves really meets an inactive
  // update.
  ASSERT_GT(wait, 1);
  EXPECT_FALSE(IncrementalUpdate::IsActive("staged", 10000));
  game.MoveClock(TimeSpan::Days(wait + 1));
  EXPECT_TRUE(IncrementalUpdate::IsActive("staged", 10000));
}

TEST(PrefsSerializer, GivesBackWhatWasSavedAndNothingElse) {
  Game game({.boots = false});
  const std::vector<int> scores{3, 1, 4};
  PrefsSerializer::Save("scores", scores);
  EXPECT_EQ(PrefsSerializer::Load<std::vector<int>>("scores"), scores);
  // A value of another type and a missing key both give an empty result.
  EXPECT_FALSE(PrefsSerializer::Load<std::string>("scores") || PrefsSerializer::Load<int>("absent"));
}

TEST(Point, KnowsItsNeighbours) {
  // The last two arguments are the bounds for both coordinates: 12 is clamped to 9, and -3 to 0.
  EXPECT_EQ(Point(12, -3, 0, 9), Point(9, 0));
  EXPECT_EQ(Point(5, 5).DirectionTo({3, 9}), Point::CardinalDirection::NE);
  EXPECT_EQ(Point(5, 5).DirectionTo({5, 5}), Point::CardinalDirection::None);
  // Only a step along one axis makes a neighbour; a diagonal one does not.
  EXPECT_TRUE(Point(5, 5).Adjacent({5, 4}) && !Point(5, 5).Adjacent({4, 4}));
}

}  // namespace
