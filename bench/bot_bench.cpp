#include <benchmark/benchmark.h>

#include "bot/campaign_player.h"

namespace {

// The whole campaign from a fresh install, saves and menus included, at that many frames per game second.
void BotPlaysTheCampaign(benchmark::State& state) {
  double secondsPlayed = 0;
  for ([[maybe_unused]] auto _ : state) {
    bot::CampaignPlayer player(1, 1.0 / static_cast<double>(state.range(0)));
    while (!player.HasFinished()) player.ClearNextLevel();
    secondsPlayed += player.SecondsPlayed();
  }
  // Per second of processor time, this is the speed against real time.
  state.counters["game_seconds"] = benchmark::Counter(secondsPlayed, benchmark::Counter::kIsRate);
}
BENCHMARK(BotPlaysTheCampaign)->ArgName("fps")->Arg(60)->Arg(10)->Unit(benchmark::kSecond);

}  // namespace
