// The frame's fixed costs: ticking many components and resuming many routines.

#include <benchmark/benchmark.h>

#include "engine/routine/routine.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

namespace {

struct Counter : engine::Component {
  int ticks = 0;
  void on_tick() override { ++ticks; }
};

// A frame of 1/60 s runs no physics step on most frames; the time scale 0 keeps it so on all.
void paused(engine::World& world) { world.time().time_scale = 0; }

void BM_FrameTicks10000Components(benchmark::State& state) {
  engine::PrefStore prefs;
  engine::World world(prefs);
  paused(world);
  for (int i = 0; i < 10000; ++i) world.create("c").add<Counter>();
  world.frame(1.0 / 60);
  for (auto _ : state) world.frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameTicks10000Components)->Unit(benchmark::kMicrosecond);

engine::Routine every_frame(int& steps) {
  for (;;) {
    co_await engine::next_frame();
    ++steps;
  }
}

void BM_Resume10000RoutinesWaitingOneFrame(benchmark::State& state) {
  engine::PrefStore prefs;
  engine::World world(prefs);
  paused(world);
  auto& host = world.create("host").add<Counter>();
  int steps = 0;
  for (int i = 0; i < 10000; ++i) host.start_routine(every_frame(steps));
  world.frame(1.0 / 60);
  for (auto _ : state) world.frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
  benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_Resume10000RoutinesWaitingOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
