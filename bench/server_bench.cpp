#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "automation/server/http_listener.h"
#include "engine/prelude.h"
#include "support/automation_client.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kSenders = 4;
constexpr int kPiecesAtOnce = 20;

// One client after another that sends a body slowly, twenty one-byte pieces every half millisecond: as
// chunks, or the same bytes under a length.
void SendSlowly(int port, bool isChunked, const std::atomic<bool>& isDone) {
  const std::string piece = isChunked ? "1\r\nx\r\n" : "xxxxxx";
  std::string burst;
  for (int count = 0; count < kPiecesAtOnce; ++count) burst += piece;
  while (!isDone) {
    const RawConnection client(port);
    const std::string framing = isChunked ? "Transfer-Encoding: chunked" : "Content-Length: 1000000";
    if (!client.Send(fmt::format("POST /action/ HTTP/1.1\r\nHost: localhost\r\n{}\r\n\r\n", framing)))
      continue;
    while (!isDone && client.Send(burst)) std::this_thread::sleep_for(500us);
  }
}

// How long a client that asks whether the server is up waits for its answer, while others send slowly.
void AliveWhileOthersSendSlowly(benchmark::State& state) {
  const bool isChunked = state.range(0) != 0;
  const AutomationClient prober;
  TNA::HttpListener listener(
      prober.port,
      [](const TNA::HttpContext& context) {
        std::ignore = context.readBody();
        return std::string("TNA Socket Server Ready");
      },
      "{}");
  std::thread taking([&] {
    while (listener.TakeClients()) continue;
  });
  std::atomic<bool> isDone = false;
  std::vector<std::thread> senders;
  for (int count = 0; count < kSenders; ++count)
    senders.emplace_back([&] { SendSlowly(prober.port, isChunked, isDone); });
  // Long enough for what they have sent to grow.
  std::this_thread::sleep_for(2s);

  std::chrono::duration<double, std::milli> slowest{};
  for ([[maybe_unused]] auto _ : state) {
    const auto asked = Steady::now();
    const RawConnection probe(prober.port);
    probe.Send("GET /alive/ HTTP/1.1\r\nHost: localhost\r\n\r\n");
    benchmark::DoNotOptimize(probe.ReadAll());
    const std::chrono::duration<double> waited = Steady::now() - asked;
    slowest = std::max<std::chrono::duration<double, std::milli>>(slowest, waited);
    state.SetIterationTime(waited.count());
    std::this_thread::sleep_for(50ms);
  }
  state.counters["slowest_ms"] = slowest.count();

  isDone = true;
  for (std::thread& sender : senders) sender.join();
  listener.Stop();
  taking.join();
}
BENCHMARK(AliveWhileOthersSendSlowly)
    ->ArgName("chunked")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
