/*
 * Each effect is a flag with its own clock. RunFor holds the flag up for the effect's length and
 * then rewinds the clock, while on_tick samples the matching curve for each raised flag and writes
 * the value to the materials gathered at start. The dissolves share one material property, so
 * their order in on_tick matters.
 */
#include "game/characters/enemy_effect_controller.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {
constexpr float kFlashSeconds = 0.6f;     // [Units: s] the dip and the way back
constexpr float kDissolveSeconds = 2.0f;  // [Units: s]
}  // namespace

void EnemyEffectController::on_create() {
  // The three shared curves are made together, so testing one of them is enough.
  if (damageHighLight) return;
  // Green falls from 1 to 0 at 0.3 s, and the ping-pong brings it back to 1 at 0.6 s, which is
  // kFlashSeconds; change the two together.
  damageHighLight = std::make_unique<EffectCurve>(std::vector<CurveKey>{{0, 1}, {0.3f, 0}},
                                                  EffectCurve::Wrap::kPingPong);
  dissolveCurve = std::make_unique<EffectCurve>(std::vector<CurveKey>{{0, 0}, {2, 1}});
  spawnCurve = std::make_unique<EffectCurve>(std::vector<CurveKey>{{0, 1}, {2, 0}});
}

void EnemyEffectController::on_start() {
  std::vector<engine::MeshRenderer*> renderers;
  object().get_all_in_children(renderers);
  for (engine::MeshRenderer* r : renderers)
    if (r->material) materials.push_back(r->material);
  // An amount of 1 is fully dissolved and 0 fully visible: the spawn curve runs from 1 to 0, the
  // death curve from 0 to 1.
  SetAll("_Amount", 1);
  SetAll("_StartAmount", 0.05f);
  for (const auto& m : materials) m->set_color("_ColorAnimate", {0, 1, 0, 0});
}

void EnemyEffectController::SetAll(std::string_view name, float value) {
  for (const auto& m : materials) m->set_float(name, value);
}

void EnemyEffectController::on_tick() {
  const float dt = world().time().delta;
  if (doDamageHighLight) {
    // The curve is sampled before the clock moves, so an effect's first tick shows its value at
    // time 0.
    highLight = damageHighLight->Evaluate(deltaCurveHighlight);
    deltaCurveHighlight += dt;
    for (const auto& m : materials) m->set_color("_Color", {1, highLight, 1, 1});
  }
  if (doDisolve) {
    dissolve = dissolveCurve->Evaluate(deltaDeathDisolve);
    deltaDeathDisolve += dt;
    SetAll("_Amount", dissolve);
  }
  // Written after the death dissolve, so the spawn value wins if both run in the same tick.
  if (doSpawn) {
    spawn = spawnCurve->Evaluate(deltaSpawnCurve);
    deltaSpawnCurve += dt;
    SetAll("_Amount", spawn);
  }
}

// The flag and clock are references to members, so the component must outlive the routine.
engine::Routine EnemyEffectController::RunFor(bool& flag, float& clock, float seconds) {
  flag = true;
  co_await engine::wait_seconds(seconds);
  flag = false;
  clock = 0;
}

void EnemyEffectController::StartDamageDisolve() {
  if (!doDamageHighLight)
    start_routine(RunFor(doDamageHighLight, deltaCurveHighlight, kFlashSeconds), "damage flash");
}

void EnemyEffectController::StartDeathDisolve() {
  if (!doDisolve)
    start_routine(RunFor(doDisolve, deltaDeathDisolve, kDissolveSeconds), "death dissolve");
}

void EnemyEffectController::StartSpawnDisolve() {
  if (!doSpawn) start_routine(RunFor(doSpawn, deltaSpawnCurve, kDissolveSeconds), "spawn dissolve");
}
