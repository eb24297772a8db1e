// The shop at scene start and as it opens, in a game scene with the heroine: creating the three
// lists with all their rows (and putting the stored equipment on her), and opening the window
// with the frame that first lays it out. Each should stay well under 5 ms in a release build.
#include <benchmark/benchmark.h>

#include "tests/game/ui/shop_scene.h"

namespace {

void BM_CreateShopLists(benchmark::State& state) {
  engine::PrefStore prefs;
  test::ShopScene scene(prefs);
  engine::Object& canvas = *scene.shop->object().parent();
  for (auto _ : state) {
    state.PauseTiming();
    // A second window steps aside as the shop, but its lists are whole and not yet created.
    engine::Object& copy = content::build_shop_window(scene.world, &canvas).object();
    std::vector<UIShop*> lists;
    copy.get_all_in_children(lists);
    state.ResumeTiming();
    for (UIShop* list : lists) list->Create();
    state.PauseTiming();
    scene.world.destroy(copy);
    scene.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateShopLists)->Unit(benchmark::kMillisecond);

void BM_OpenShopWindow(benchmark::State& state) {
  engine::PrefStore prefs;
  test::ShopScene scene(prefs);
  for (auto _ : state) {
    scene.shop->Open();
    scene.Frame();
    state.PauseTiming();
    scene.shop->Close();
    scene.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenShopWindow)->Unit(benchmark::kMillisecond);

}  // namespace
