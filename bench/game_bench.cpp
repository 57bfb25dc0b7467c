#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "bot/campaign_player.h"
#include "core/data/data_container.h"
#include "core/data/format/authoring_text.h"
#include "core/data/format/data_builder.h"
#include "engine/render/draw_list.h"
#include "support/designer.h"
#include "support/level_game.h"

namespace {

using engine::DrawList;

Data::Level LargestLevel() {
  Data::Level largest;
  for (const Data::Pack& pack : DataContainer::Data().packs) {
    for (const Data::Level& level : pack.levels) {
      if (level.cards.size() > largest.cards.size()) largest = level;
    }
  }
  return largest;
}

// Null when the attempt has no move left.
Object* NextMove() {
  const Cards playable = LevelGame::PlayableCards();
  if (!playable.empty()) return &playable.front()->GetObject();
  return LevelGame::Stock().GetCardCount() > 0 && LevelGame::Board().GetCardCount() > 0
             ? &LevelGame::Stock().GetObject()
             : nullptr;
}

void QueueTap(Vec2 point) {
  engine::Input::PushMouseMove(point);
  engine::Input::PushKey(engine::Key::MOUSE_LEFT, true);
  engine::Input::PushKey(engine::Key::MOUSE_LEFT, false);
}

double TimedFrame(Game& game) {
  const auto start = std::chrono::steady_clock::now();
  game.Frames();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A quick player's attempts: three taps a second, saves included, drawing aside.
void FramesOnTheLargestLevel(benchmark::State& state) {
  constexpr int kFramesPerTap = 20;
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    LevelGame game({.seed = times.size()});
    game.Enter(LargestLevel());
    for (int taps = 0; taps < 200 && NextMove(); ++taps) {
      if (const auto point = game.TapPoint(*NextMove())) QueueTap(*point);
      for (int i = 0; i < kFramesPerTap; ++i) times.push_back(TimedFrame(game));
    }
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(FramesOnTheLargestLevel)->Iterations(10)->Unit(benchmark::kMillisecond);

void FramesUntilATapShows(benchmark::State& state) {
  constexpr int kPatience = 60;
  LevelGame game;
  game.Enter(LargestLevel());
  int most = 0;
  for ([[maybe_unused]] auto _ : state) {
    game.Wait(5);
    const DrawList before = DrawList::OfScreen();
    QueueTap(game.TapPoint(*Ref(NextMove())).value());
    int frames = 0;
    for (; frames < kPatience && DrawList::OfScreen() == before; ++frames) game.Frames();
    most = std::max(most, frames);
  }
  state.counters["most_frames"] = most;
}
BENCHMARK(FramesUntilATapShows)->Iterations(10)->Unit(benchmark::kMillisecond);

// By level 35 the pools have seen most effects; what grows after that is the save and the larger boards.
// The heap is counted with the large blocks that the allocator maps by themselves. Beside it stands the
// save's own size, its keys and texts, which has to grow with the player's progress.
void HeapOverTwoHundredLevels(benchmark::State& state) {
  const auto megabytes = [] {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
  };
  const auto saveKilobytes = [] {
    size_t bytes = 0;
    for (const std::string& key : Prefs::Keys()) bytes += key.size() + Prefs::GetString(key).size();
    return static_cast<double>(bytes) / (1 << 10);
  };
  for ([[maybe_unused]] auto _ : state) {
    bot::CampaignPlayer player(1, bot::kHurriedFrame);
    for (int level = 1; !player.HasFinished(); ++level) {
      player.ClearNextLevel();
      if (level % 50 != 35) continue;
      state.counters[fmt::format("MB_at_{:03}", level)] = megabytes();
      state.counters[fmt::format("save_KB_at_{:03}", level)] = saveKilobytes();
    }
  }
}
BENCHMARK(HeapOverTwoHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

std::string DatabaseOf(int64_t levelCount) {
  const Game game({.boots = false});
  DataContainer::SetPostfix("MASTER");
  const std::vector<Data::Pack>& shipped = DataContainer::Data().packs;
  Data::Root root;
  for (size_t i = 0; levelCount > 0; ++i) {
    Data::Pack& pack = root.packs.emplace_back(shipped[i % shipped.size()]);
    pack.levels.resize(std::min<size_t>(pack.levels.size(), levelCount));
    levelCount -= std::ssize(pack.levels);
  }
  return DataBuilder::Serialize(root);
}

void LoadOfTheDatabase(benchmark::State& state) {
  const Game game({.resources = {{"Data.Root.MASTER.bin", DatabaseOf(state.range(0))}}, .boots = false});
  DataContainer::SetPostfix("MASTER");
  std::optional<Data::Root> loaded;
  for ([[maybe_unused]] auto _ : state) {
    // A load starts from nothing: freeing the last one is not part of it.
    state.PauseTiming();
    loaded.reset();
    state.ResumeTiming();
    loaded = DataContainer::LoadBinary();
  }
  if (!loaded) state.SkipWithError("the database did not load");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadOfTheDatabase)
    ->ArgName("levels")
    ->Args({625})
    ->Args({1250})
    ->Args({2500})
    ->Args({5000})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A level file that someone has padded with members that no level has, as wide as a hostile file may be.
void ReadingAWideLevelFile(benchmark::State& state) {
  std::string text = Data::WriteLevelFile(Data::Level());
  text.pop_back();
  for (int i = 0; i < state.range(0); ++i) text += fmt::format(R"(,"k{}":{})", i, i);
  text += "}";
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Data::ReadLevel(text));
  state.SetComplexityN(state.range(0));
  state.SetLabel(fmt::format("{} kB", text.size() / 1000));
}
BENCHMARK(ReadingAWideLevelFile)
    ->ArgName("members")
    ->Args({12'500})
    ->Args({25'000})
    ->Args({50'000})
    ->Args({100'000})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A level file whose author runs to megabytes: the editor opens it and shows it for a frame.
void OpeningALevelWithALongAuthor(benchmark::State& state) {
  Designer designer;
  designer.Place(0, 0);
  designer.Editor().SaveLevel();
  const std::string author(state.range(0) << 20, 'x');
  Data::WriteWholeFile(designer.files.LevelPath(1), text::Replace(designer.LevelText(1), R"("author":null)",
                                                                  R"("author":")" + author + R"(")"));
  for ([[maybe_unused]] auto _ : state) {
    designer.Editor().OpenLevel(1);
    designer.Frames();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(OpeningALevelWithALongAuthor)
    ->ArgName("MB")
    ->Args({1})
    ->Args({2})
    ->Args({5})
    ->Args({10})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
