// Plays the game headless and prints what happened as CSV. See docs/balance.md.

#include <CLI/CLI.hpp>

#include "bot/board_player.h"
#include "bot/campaign_player.h"
#include "bot/level_trial.h"
#include "core/data/data_container.h"

namespace {

// Runs one of two subcommands and prints a CSV header, then rows, to standard output. Run fills a
// Request from the command line, with the initializers here standing for options left out, and
// hands it to MeasureLevels or PlayCampaign. Both hold one player for the whole run and print each
// row as soon as its result is known. Exceptions on the way end in main as a message on standard
// error and exit code 1.
struct Request {
  int seed = 1;
  double frameSeconds = bot::kHurriedFrame;
  int attempts = 100;
  std::vector<std::string> levels;
};

// "3_4" is a level as shipped. "3_4:18,30,40" tries it with another stock, stock chance and board chance, and
// without the third star's cap on the score.
Data::Level LevelNamed(const std::string& name) {
  int packIndex = 0, levelIndex = 0, stock = 0, stockChance = 0, boardChance = 0;
  const int fields = std::sscanf(name.c_str(), "%d_%d:%d,%d,%d", &packIndex, &levelIndex, &stock,
                                 &stockChance, &boardChance);
  // The nearest level may be a different one, so the check below compares its indices with those
  // asked for.
  Data::Level level = *DataContainer::NearestLevel(packIndex, levelIndex);
  // Two fields are a plain name and five a full variant; "3_4:18" yields three and is refused.
  if ((fields != 2 && fields != 5) || level.packIndex != packIndex || level.levelIndex != levelIndex)
    throw std::runtime_error(fmt::format("There is no level '{}'", name));
  if (fields == 2) return level;
  level.carddeckcount = stock;
  level.carddeckChancePercent = stockChance;
  level.boardChancePercent = boardChance;
  level.star3Score = std::numeric_limits<int>::max();
  return level;
}

void MeasureLevels(const Request& request) {
  // Keeps two levels from sharing their luck.
  constexpr int kDealsBetweenLevels = 331;
  bot::LevelTrial trial(request.frameSeconds);
  fmt::print("level,clear,stars,score,cards_left\n");
  for (const std::string& name : request.levels) {
    const Data::Level level = LevelNamed(name);
    // Level 3_4 with seed 1 starts at 1 + 331 * 304 = 100625, which Play reduces modulo kDeals to
    // 2321. Only the seed and the indices count, so "3_4" and "3_4:18,30,40" meet the same deals
    // and their rows can be compared.
    const int firstDeal = request.seed + kDealsBetweenLevels * (100 * level.packIndex + level.levelIndex);
    for (int attempt = 0; attempt < request.attempts; ++attempt) {
      const bot::Outcome end = trial.Play(level, firstDeal + attempt);
      // After a failed attempt stars and score are 0, since Play fills them only at a clear.
      fmt::print("{}_{},{:d},{},{},{}\n", level.packIndex, level.levelIndex, end.isClear, end.stars,
                 end.score, end.cardsLeft);
    }
  }
}

void PlayCampaign(const Request& request) {
  bot::CampaignPlayer player(request.seed, request.frameSeconds);
  fmt::print("level,attempts,days_waited,stars,coins,seconds\n");
  while (!player.HasFinished()) {
    const bot::LevelStory story = player.ClearNextLevel();
    fmt::print("{}_{},{},{},{},{},{:.0f}\n", story.packIndex, story.levelIndex, story.attempts,
               story.daysWaited, story.stars, story.coins, player.SecondsPlayed());
  }
}

int Run(int argc, char** argv) {
  Request request;
  CLI::App app("Plays Cardmere headless, through real taps.");
  // Subcommands inherit fallthrough when they are added, so it is set first; it lets --seed and
  // --frame follow the subcommand's name too.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--seed", request.seed, "of a campaign; of levels, the number of the first deal")
      ->check(CLI::Range(0, bot::LevelTrial::kDeals - 1));
  app.add_option("--frame", request.frameSeconds, "the length of a frame in seconds")
      ->check(CLI::Range(0.001, 0.33));
  CLI::App* levels = app.add_subcommand("levels", "play levels by themselves; a line for each attempt");
  levels->add_option("--attempts", request.attempts, "at each level");
  levels->add_option("levels", request.levels, "such as 3_4, or 3_4:STOCK,STOCK_CHANCE,BOARD_CHANCE")
      ->required();
  app.add_subcommand("campaign", "play from a fresh install to the end; a line for each level");
  // On a parse error or --help this macro returns from Run, before a game is started.
  CLI11_PARSE(app, argc, argv);

  *levels ? MeasureLevels(request) : PlayCampaign(request);
  // The driver reports an error in the game's log as a failure.
  return testing::Test::HasFailure() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "cardmere_bot: {}\n", error.what());
    return 1;
  }
}
