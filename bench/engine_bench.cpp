/*
 * Measures two costs of the engine without a window: one frame over a large object tree, and the
 * write of one changed preference beside 500 stored ones. Each benchmark starts its engine before
 * it touches objects or preferences, and the setup stays outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/prelude.h"
#include "engine/runtime/engine.h"
#include "engine/storage/sqlite_pref_store.h"
#include "support/temp_dir.h"

namespace {

class Ticker final : public Component {
  void Update() override { benchmark::DoNotOptimize(++ticks); }
  int ticks = 0;
};

// 2,000 objects, of which 300 are active and want every frame, and 50 tweens.
void HeadlessFrame(benchmark::State& state) {
  engine::Engine running;
  Object& root = Object::Create("root");
  for (int i = 0; i < 2000; ++i) {
    Object& object = root.AddChild("object");
    object.Add<Ticker>();
    object.SetActive(i < 300);
    // The first 50 objects are also among the 300 active ones. Endless loops keep the tweens
    // running, so that late iterations carry the same load as early ones.
    if (i < 50) tween::LocalMove(object.GetTransform(), {5, 5, 0}, 1).SetLoops(Tween::kEndless, Loop::YOYO);
  }
  for ([[maybe_unused]] auto _ : state) running.Frame(1.0 / 60);
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond);

void FlushOfOneKey(benchmark::State& state) {
  const TempDir folder;
  const engine::Engine running;
  Prefs::Open(engine::OpenSqlitePrefStore(folder / "prefs.sqlite").store);
  for (int i = 0; i < 500; ++i)
    Prefs::SetString(fmt::format("record.{}", i), R"({"isClear":true,"starCount":3})");
  // Writes the 500 records now, so that the first timed flush has only the coins to write.
  Prefs::Flush();
  int coins = 0;
  for ([[maybe_unused]] auto _ : state) {
    Prefs::SetInt("coins", ++coins);
    Prefs::Flush();
  }
}
BENCHMARK(FlushOfOneKey)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
