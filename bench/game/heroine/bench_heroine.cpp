// The heroine's physics step and the follow camera's late tick, called directly on a running
// arena (the heroine running under a pushed stick, the camera probing past a wall).
#include <benchmark/benchmark.h>

#include "tests/game/heroine/heroine_arena.h"

namespace {

void BM_PlayerPhysicsStep(benchmark::State& state) {
  test::HeroineArena a;
  a.Frames(10, {0.6f, 0.8f});
  for (auto _ : state) a.player->on_physics_step();
}
BENCHMARK(BM_PlayerPhysicsStep);

void BM_CameraLateTick(benchmark::State& state) {
  test::HeroineArena a(true);
  engine::Object& wall = a.world.create("Wall");
  wall.set_layer(engine::kLayerWalls);
  wall.transform().set_position({0, 1, -1.3f});
  wall.add<engine::BoxCollider>(engine::Vec3(6, 4, 0.2f));
  CameraPlayer& camera = *a.camera->get<CameraPlayer>();
  camera.RayTrace.CollisionMask = engine::LayerMask::layer(engine::kLayerWalls);
  a.Frames(10);
  for (auto _ : state) camera.on_late_tick();
}
BENCHMARK(BM_CameraLateTick);

void BM_HeroineArenaFrame(benchmark::State& state) {
  test::HeroineArena a(true);
  for (int i = 0; i < 3; ++i) a.arena.Enemy({-2.0f + 2 * i, 0, 6}, 180);
  a.Frames(10, {0, 1});
  for (auto _ : state) a.Frames(1, {0.3f, 1});
}
BENCHMARK(BM_HeroineArenaFrame);

}  // namespace
