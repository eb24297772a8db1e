// Walk mesh and crowd figures: bake, cached load, one frame of 40 agents, 1,000 path queries.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>

#include "bench/engine/nav/school_like.h"
#include "engine/nav/navigation.h"
#include "engine/scene/object.h"
#include "tests/support/test_world.h"

// Counts allocations, to show that a steady crowd frame makes none.
static long g_allocations = 0;
// Replaces the global operator new for the whole program, so allocations inside the engine and the
// standard library count too. A request for zero bytes asks for one, because malloc(0) may return
// null and would then be taken for a lack of memory.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using engine::Vec3;
using engine::WalkMesh;

engine::WalkMeshInput fixture(int which) {
  return which == 0 ? test::two_rooms() : bench::school_like();
}
const char* fixture_name(int which) {
  return which == 0 ? "two rooms" : "school-like";
}

// Random points of a fixture, on the ground floor or (school-like, `upper` true) on either.
std::vector<Vec3> points(int which, int count, unsigned seed, bool upper = false) {
  // A fixed seed gives the same points on each run, so timings can be compared.
  std::mt19937 random(seed);
  // For the school-like floor of 60 x 40 m the ranges keep points half a metre inside the outer
  // edge.
  std::uniform_real_distribution<float> x(0.5f, which == 0 ? 12.5f : 59.5f);
  std::uniform_real_distribution<float> z(0.5f, which == 0 ? 5.5f : 39.5f);
  std::vector<Vec3> out(count);
  // With `upper`, the odd-numbered points go to the upper floor at 4 m: 500 of 1,000.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {x(random), upper && which == 1 && i % 2 ? 4.0f : 0.0f, z(random)};
  return out;
}

void BM_Bake(benchmark::State& state) {
  const auto input = fixture(int(state.range(0)));
  int polygons = 0;
  for (auto _ : state) polygons = WalkMesh::bake(input)->polygon_count();
  state.SetLabel(std::string(fixture_name(int(state.range(0)))) + ", " + std::to_string(polygons) +
                 " polygons");
}
BENCHMARK(BM_Bake)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadCached(benchmark::State& state) {
  const auto input = fixture(int(state.range(0)));
  // The process id in the name keeps two runs at the same time out of each other's cache.
  const auto folder =
      std::filesystem::temp_directory_path() / ("sr-nav-bench-" + std::to_string(getpid()));
  // Fills the cache outside the timed loop, so that the loop measures loading alone.
  WalkMesh::load_or_bake(input, folder);
  for (auto _ : state) {
    auto mesh = WalkMesh::load_or_bake(input, folder);
    // Fails the benchmark if a mesh was baked after all, since its time would otherwise pass for a
    // load.
    if (mesh->origin() != WalkMesh::Origin::kLoadedFromCache) state.SkipWithError("cache missed");
  }
  std::filesystem::remove_all(folder);
  state.SetLabel(fixture_name(int(state.range(0))));
}
BENCHMARK(BM_LoadCached)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PathQueries(benchmark::State& state) {
  const int which = int(state.range(0));
  const auto mesh = WalkMesh::bake(fixture(which));
  // Different seeds keep starts and goals apart. Starts are all on the ground floor, while in the
  // school-like fixture every second goal is upstairs, so those paths have to take the ramp.
  const auto from = points(which, 1000, 1), to = points(which, 1000, 2, true);
  std::array<Vec3, 64> corners;
  int complete = 0;
  for (auto _ : state) {
    // Reset on each pass, so that the label gives the complete paths of one round of 1,000 and not
    // a running total.
    complete = 0;
    for (int i = 0; i < 1000; ++i) complete += mesh->find_path(from[i], to[i], corners).complete;
    benchmark::DoNotOptimize(corners);
  }
  state.SetLabel(std::string(fixture_name(which)) + ", 1000 queries, " + std::to_string(complete) +
                 " complete");
}
BENCHMARK(BM_PathQueries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One world frame with 40 agents walking between random points of the school-like ground floor;
// an agent that arrives is sent on at once, so the crowd never settles.
void BM_CrowdFrame(benchmark::State& state) {
  const int count = int(state.range(0));
  engine::NavigationSystem nav;
  test::TestWorld tw;
  nav.set_walk_mesh(WalkMesh::bake(bench::school_like()));
  tw.world.add_system(nav);
  const auto starts = points(1, count, 3);
  // Far more goals than agents; send_on hands them out in turn and wraps round after 4,096.
  const auto goals = points(1, 4096, 4);
  std::vector<engine::NavAgent*> agents;
  for (const Vec3& at : starts) {
    engine::Object& o = tw.world.create("agent");
    o.transform().set_position(at);
    engine::NavAgentSettings settings;
    settings.speed = 3;
    settings.stopping_distance = 1;
    agents.push_back(&o.add<engine::NavAgent>(settings));
  }
  std::size_t next = 0;
  // An agent gets a new goal only when no path is being planned, it is within its stopping
  // distance and it stands still. `next` is kept between calls, so successive arrivals get
  // successive goals.
  const auto send_on = [&] {
    for (engine::NavAgent* a : agents)
      if (!a->path_pending() && a->remaining_distance() <= a->settings.stopping_distance &&
          glm::length(a->velocity()) == 0)
        a->set_destination(goals[next++ % goals.size()]);
  };
  // 120 frames are two seconds of simulated time, run before timing so that the first planning and
  // early buffer growth do not count.
  for (int i = 0; i < 120; ++i) {  // past the first plans
    send_on();
    tw.world.frame(1.0 / 60);
  }
  // Read after the warm-up, so set-up allocations stay out of the figure.
  const long allocations_before = g_allocations;
  for (auto _ : state) {
    send_on();
    tw.world.frame(1.0 / 60);
  }
  // kAvgIterations divides by the number of frames: 500 allocations over 1,000 frames show as 0.5.
  state.counters["allocations/frame"] = benchmark::Counter(
      double(g_allocations - allocations_before), benchmark::Counter::kAvgIterations);
  state.SetLabel(std::to_string(count) + " agents");
}
BENCHMARK(BM_CrowdFrame)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
