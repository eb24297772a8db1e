// Offscreen frames of the demo classroom at 1280 x 720 on whatever GL EGL gives (llvmpipe on CI).
//   frames/s        whole frames: simulation and drawing, with two frames in flight as a
//                   double-buffered swap chain allows (the CPU builds one while the GPU draws)
//   core_ms         CPU time of all threads per frame (llvmpipe's rasterising threads included):
//                   what the cores share, so 2 cores give at most 2000 / core_ms frames/s
//   draw_cpu_ms     CPU time of this thread in RenderSystem::draw (culling, sorting, GL calls
//                   and what the driver does on the calling thread)
//   gather_cpu_ms   the renderer's own scene work: listing, culling and sorting, no GL
// Set SR_RENDER_SCREENSHOT=path.png to save the last frame.

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>

#include "bench/engine/render/demo_scene.h"
#include "engine/render/gl.h"
#include "engine/store/pref_store.h"

namespace {

double cpu_ms(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}
double thread_cpu_ms() { return cpu_ms(CLOCK_THREAD_CPUTIME_ID); }

void BM_OffscreenClassroom1280x720(benchmark::State& state) {
  std::string why;
  auto context = engine::OffscreenContext::create(engine::OffscreenContext::Api::kDesktop33, why);
  if (!context) {
    state.SkipWithError(("no offscreen OpenGL: " + why).c_str());
    return;
  }
  engine::Renderer renderer;
  engine::PrefStore prefs;
  engine::World world(prefs);
  const bench::DemoScene scene = bench::build_demo_scene(world);
  engine::RenderSystem system(world, renderer);
  system.batch_static(*world.find("Level"));
  engine::RenderTarget target(1280, 720);
  system.set_surface(renderer.surface_of(target));
  const engine::GlyphAtlas font = engine::GlyphAtlas::load(engine::kDefaultFont, 32);

  double draw_ms = 0, gather_ms = 0;
  engine::SwapPace pace;
  const auto frame = [&] {
    system.drawing = false;
    world.frame(1.0 / 60);
    bench::fill_demo_hud(system.overlay(), font, 1280, 720);
    system.drawing = true;
    const double start = thread_cpu_ms();
    system.draw();
    draw_ms += thread_cpu_ms() - start;
    pace.frame_issued();
  };
  frame();  // uploads
  draw_ms = 0;
  const double process_start = cpu_ms(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) frame();
  glFinish();
  const double core_ms = cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - process_start;
  for (int i = 0; i < 20; ++i) {
    const double start = thread_cpu_ms();
    system.gather_for(*scene.camera, system.surface());
    gather_ms += (thread_cpu_ms() - start) / 20;
  }

  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["core_ms"] = core_ms / double(state.iterations());
  state.counters["draw_cpu_ms"] = draw_ms / double(state.iterations());
  state.counters["gather_cpu_ms"] = gather_ms;
  state.counters["scene_triangles"] = double(scene.triangles);
  state.counters["drawn_triangles"] = double(system.stats().triangles);
  state.counters["draw_calls"] = system.stats().draw_calls;
  if (const char* path = std::getenv("SR_RENDER_SCREENSHOT")) {
    frame();
    engine::write_png(path, renderer.read_pixels(system.surface()));
  }
}
BENCHMARK(BM_OffscreenClassroom1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
