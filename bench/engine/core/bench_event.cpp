// One raise of an event with 100 member-function listeners.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/event.h"

namespace {

struct Listener {
  int sum = 0;
  void Hear(int value) { sum += value; }
};

void BM_EventRaise100Listeners(benchmark::State& state) {
  std::vector<Listener> listeners(100);
  engine::Event<int> event;
  // Listeners are registered by address, so the vector has its full size beforehand and must not
  // grow afterwards. Registration stays outside the timed loop.
  for (auto& l : listeners) event.add(&l, &Listener::Hear);
  for (auto _ : state) event.raise(1);
  // Uses a result of the calls, so that the additions are not dropped as dead work.
  benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(BM_EventRaise100Listeners);

}  // namespace
