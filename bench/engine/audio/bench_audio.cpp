#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_set.h"

namespace {

// One device block with `voices` sounds at odd pitches: the audio thread's cost per block.
void BM_MixBlock(benchmark::State& state) {
  const auto voices = static_cast<int>(state.range(0));
  const engine::AudioClip clip = engine::make_hit(1);
  engine::Mixer mixer(48000);
  for (int i = 0; i < voices; ++i)
    mixer.play(clip, {.volume = 0.5f, .pitch = 0.9f + 0.01f * i, .loop = true});
  std::vector<float> out(2 * 512);
  for (auto _ : state) {
    mixer.mix(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(32)->Arg(engine::Mixer::kMaxVoices);

// Everything the game synthesizes at start: with the music rendered (0) or silent (1).
void BM_SynthesizeStockSounds(benchmark::State& state) {
  const auto music = state.range(0) == 0 ? engine::Music::kRendered : engine::Music::kSilent;
  for (auto _ : state) {
    engine::ClipLibrary library;
    engine::add_stock_sounds(library, music);
    benchmark::DoNotOptimize(library.size());
  }
}
BENCHMARK(BM_SynthesizeStockSounds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
