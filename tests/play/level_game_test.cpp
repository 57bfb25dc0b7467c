#include "support/level_game.h"

namespace {

using testing::HasSubstr;

// Asked too early, the driver must not make the play scene's handlers: the scene's own would give way to
// them, and the taps would reach nothing.
TEST(LevelGameDriver, WaitsForThePlaySceneOrSaysThatThereIsNone) {
  LevelGame game;
  EXPECT_FALSE(LevelGame::IsAtRest());
  for (const auto& ask : std::initializer_list<std::function<void()>>{
           [&] { game.Settle(); }, [] { LevelGame::OpenRank(); }, [] { LevelGame::UncoveredRanks(); }}) {
    EXPECT_THAT(ask, testing::ThrowsMessage<std::runtime_error>(HasSubstr("There is no play scene")));
  }

  game.Enter(Row({5}), {.openRank = 4});
  game.TapCard(5);
  EXPECT_EQ(LevelGame::OpenRank(), 5);
}

}  // namespace
