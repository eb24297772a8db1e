// One frame of a fight of twenty against twenty: behaviour states, detectors, agents, physics
// and animators, as the world runs them. The fighters are too strong to die, so every frame
// measured is a frame of the thick of it.

#include <benchmark/benchmark.h>

#include "tests/game/characters/arena.h"

namespace {

void BM_FightFrame(benchmark::State& state) {
  test::Arena arena;
  for (int i = 0; i < 40; ++i) {
    const bool enemy = i < 20;
    const int k = i % 20;
    const float row = 1.5f + 1.2f * (k / 5);
    const engine::Vec3 at{-3.0f + 1.5f * (k % 5), 0, enemy ? row : -row};
    FighterHumanoid& f = enemy ? arena.Enemy(at, 180) : arena.AllyFighter(at);
    f.health = f.maxHealth = 1e9f;
    f.Logic();
  }
  arena.Seconds(3);  // engaged: running, striking, pressing around their targets
  for (auto _ : state) arena.Frames(1);
  state.SetLabel("40 fighters, one physics step per frame");
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
