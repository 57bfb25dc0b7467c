#include <span>

#include "bot/campaign_player.h"
#include "bot/level_trial.h"
#include "core/data/data_container.h"
#include "core/startup/director.h"

namespace {

using testing::Each;
using testing::Field;

TEST(Bot, ClearsTheCampaignInOrderFromAFreshInstall) {
  bot::CampaignPlayer player(1, bot::kHurriedFrame);
  std::vector<bot::LevelStory> stories;
  while (!player.HasFinished()) stories.push_back(player.ClearNextLevel());

  size_t levels = 0;
  for (const Data::Pack& pack : DataContainer::Data().packs) levels += pack.levels.size();
  ASSERT_EQ(stories.size(), levels);
  EXPECT_EQ(*Director::levelClearCount, std::ssize(stories));
  EXPECT_THAT(stories, Each(Field(&bot::LevelStory::stars, testing::Ge(1))));
  for (const char* lesson :
       {"0_0", "0_1", "0_3", "0_9", "joker", "1_7", "1_9", "1_14", "2_0", "2_4", "4_9", "9_0", "15_4"}) {
    EXPECT_TRUE(Prefs::HasKey(fmt::format("TUTORIAL_{}", lesson))) << lesson;
  }

  EXPECT_THAT(std::span(stories).first(40), Each(Field(&bot::LevelStory::daysWaited, 0)));
  int daysWaited = 0;
  for (const bot::LevelStory& story : stories) daysWaited += story.daysWaited;
  EXPECT_LE(daysWaited, 30);
}

// The published figures rest on this: they are measured with long frames, one attempt after another.
TEST(Bot, ADealEndsTheSameWhateverCameBeforeItAndAtAnyFrameRate) {
  const auto play = [](double frameSeconds, std::initializer_list<int> deals) {
    bot::LevelTrial trial(frameSeconds);
    std::map<int, std::tuple<bool, int, int>> ends;
    for (const int deal : deals) {
      const bot::Outcome end = trial.Play(*DataContainer::NearestLevel(5, 8), deal);
      ends[deal] = {end.isClear, end.score, end.cardsLeft};
    }
    return ends;
  };
  const auto hurried = play(bot::kHurriedFrame, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(play(Game::kFrame, {6, 5, 4, 3, 2, 1}), hurried);
  EXPECT_THAT(hurried, testing::Not(Each(testing::Pair(testing::_, hurried.at(1)))));
}

struct Campaign {
  double frameSeconds;
  int seed;
};

// Under the address sanitizer a campaign takes ten times as long, so there one campaign at each frame length
// looks for faults of memory, and the release build for traps.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

void PrintTo(const Campaign& campaign, std::ostream* out) {
  *out << fmt::format("frames of {} s, seed {}", campaign.frameSeconds, campaign.seed);
}

// A lesson that depends on the moment of a tap traps at one frame rate and not at another, and in one
// campaign of a dozen or twenty: whole campaigns are played at four frame rates, over enough seeds to meet
// such a fault. Each is a test of its own, since a campaign takes as long as a hundred other tests, and
// tests run side by side.
class BotCampaigns : public testing::TestWithParam<Campaign> {};

TEST_P(BotCampaigns, EndWithoutADeadEnd) {
  try {
    bot::CampaignPlayer player(GetParam().seed, GetParam().frameSeconds);
    size_t cleared = 0;
    for (; !player.HasFinished(); ++cleared) player.ClearNextLevel();
    size_t levels = 0;
    for (const Data::Pack& pack : DataContainer::Data().packs) levels += pack.levels.size();
    EXPECT_EQ(cleared, levels);
  } catch (const std::runtime_error& deadEnd) {
    ADD_FAILURE() << deadEnd.what();
  }
}

std::vector<Campaign> AtFrameRates() {
  const std::pair<double, int> seedsAtFrame[] = {{0.016, 12}, {0.033, 40}, {0.05, 40}, {0.1, 12}};
  std::vector<Campaign> campaigns;
  for (const auto& [frameSeconds, seeds] : seedsAtFrame) {
    for (int seed = 1; seed <= (kIsSanitized ? 1 : seeds); ++seed) campaigns.push_back({frameSeconds, seed});
  }
  return campaigns;
}

std::string NameOf(const testing::TestParamInfo<Campaign>& campaign) {
  return fmt::format("Frame{}msSeed{}", std::lround(campaign.param.frameSeconds * 1000), campaign.param.seed);
}

INSTANTIATE_TEST_SUITE_P(AtFrameRates, BotCampaigns, testing::ValuesIn(AtFrameRates()), NameOf);

TEST(Bot, TellsALossFromAClear) {
  bot::LevelTrial trial(bot::kHurriedFrame);
  Data::Level level = *DataContainer::NearestLevel(5, 8);
  level.carddeckcount = 2;
  EXPECT_FALSE(trial.Play(level, 1).isClear);
  level.carddeckcount = 60;
  EXPECT_TRUE(trial.Play(level, 1).isClear);
}

}  // namespace
