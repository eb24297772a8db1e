// Advancing a crowd of characters by one frame: 50 mutants of 25 bones, half of them fighting
// (their blows raise clip events to a handler), half running, all talking on the upper layer.

#include <benchmark/benchmark.h>

#include "content/animation/humanoid_controller.h"
#include "content/animation/rigs.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

namespace {

struct Blows : engine::Component {
  int landed = 0;
};

struct Crowd {
  engine::AnimationSystem animation;
  engine::PrefStore prefs;
  engine::World world{prefs};
  std::vector<Blows*> blows;

  explicit Crowd(int count) {
    world.add_system(animation);
    for (int i = 0; i < count; ++i) {
      engine::Object& character = world.create("Muscle Duck");
      content::build_rig(world, character, content::RigFamily::kMutant);
      auto& animator = character.add<engine::Animator>();
      animator.set_controller(content::humanoid_controller());
      Blows& b = character.add<Blows>();
      for (const char* e : {"StartDamage", "DamageAnimation", "EndDamage"})
        animator.add_event_handler(e, b, [&b](const engine::AnimationEvent&) { ++b.landed; });
      blows.push_back(&b);
      animator.set_bool("IsTalk", true);
      if (i % 2 == 0) {
        animator.set_int("TypeAttack", i % 5);
        animator.set_bool("Attack", true);
      } else {
        animator.set_float("Speed", 0.5f);
      }
    }
    // Past the first cross-fades, into the steady state.
    for (int i = 0; i < 60; ++i) animation.animate(1.0f / 60);
  }
  ~Crowd() { world.remove_system(animation); }
};

void BM_Advance50CharactersOf25Bones(benchmark::State& state) {
  Crowd crowd(50);
  for (Blows* b : crowd.blows) b->landed = 0;
  for (auto _ : state) crowd.animation.animate(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 50);
  int landed = 0;
  for (Blows* b : crowd.blows) landed += b->landed;
  state.counters["events/frame"] = static_cast<double>(landed) / state.iterations();
}
BENCHMARK(BM_Advance50CharactersOf25Bones)->Unit(benchmark::kMicrosecond);

}  // namespace
