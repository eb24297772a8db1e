// Layout and draw-list building of a full screen: HUD, shop and settings windows, the dialog
// panel with a Russian paragraph, about 200 widgets in all.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui.h"
#include "tests/engine/ui/test_screen.h"

// Every allocation of the program is counted, so a benchmark can report those of its loop.
namespace {
long allocations = 0;
}  // namespace

// GCC pairs the replaced operators with the builtin ones and warns of a mismatch that is not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// Allocations per iteration of the timed loop, from a count taken before it.
void report_allocations(benchmark::State& state, long before) {
  state.counters["allocations"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

struct Screen {
  engine::ui::UiSystem ui;
  engine::ui::FixedFont font;
  engine::ui::Atlas atlas = engine::ui::standard_atlas().build();
  engine::PrefStore prefs;
  engine::World world{prefs};
  engine::Object* root = nullptr;

  Screen() {
    world.add_system(ui);
    ui.set_font(&font);
    ui.set_atlas(&atlas);
    ui.set_screen_size({1920, 1080});
    root = &test::build_test_screen(world);
    world.frame(1.0 / 60);
    test::open_test_popup(*root);
    world.frame(1.0 / 60);
  }
  int widgets() const {
    std::vector<engine::ui::Widget*> all;
    root->get_all_in_children(all);
    return static_cast<int>(all.size());
  }
};

void BM_LayoutOfAFullScreen(benchmark::State& state) {
  Screen s;
  const long before = allocations;
  for (auto _ : state) s.ui.layout();
  report_allocations(state, before);
  state.counters["widgets"] = s.widgets();
}
BENCHMARK(BM_LayoutOfAFullScreen)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDrawListOfAFullScreen(benchmark::State& state) {
  Screen s;
  const long before = allocations;
  for (auto _ : state) {
    s.ui.build_draw_list();
    benchmark::DoNotOptimize(s.ui.draw_list().commands().data());
  }
  report_allocations(state, before);
  state.counters["widgets"] = s.widgets();
  state.counters["quads"] = s.ui.draw_list().quad_count();
}
BENCHMARK(BM_LayoutAndDrawListOfAFullScreen)->Unit(benchmark::kMicrosecond);

// The whole UI share of a frame: input routing (with its layout) and drawing (with its own).
void BM_UiFrameOfAFullScreen(benchmark::State& state) {
  Screen s;
  const long before = allocations;
  for (auto _ : state) {
    s.ui.poll_input();
    s.ui.draw();
  }
  report_allocations(state, before);
  state.counters["widgets"] = s.widgets();
}
BENCHMARK(BM_UiFrameOfAFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
