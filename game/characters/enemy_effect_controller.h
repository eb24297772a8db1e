#pragma once
// The material effects of a character: the spawn dissolve (fades in over 2 s), the death
// dissolve (fades out over 2 s) and the damage flash (the green of "_Color" dips and comes back
// in 0.6 s), on the materials of every renderer below it. Until its spawn runs, a carrier stays
// fully dissolved. A start while the same effect runs is ignored; a stopped effect leaves the
// last values written.
//
// Costs per frame: one curve sample and one property per material for each running effect.

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/characters/effect_curve.h"

class EnemyEffectController final : public engine::Component {
 public:
  bool doDamageHighLight = false, doDisolve = false, doSpawn = false;
  float deltaCurveHighlight = 0, deltaDeathDisolve = 0, deltaSpawnCurve = 0;  // [Units: s]
  float highLight = 0, dissolve = 0, spawn = 0;

  void StartSpawnDisolve();
  void StartDeathDisolve();
  void StartDamageDisolve();
  const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials; }

  void on_create() override;
  void on_start() override;
  void on_tick() override;

 private:
  void SetAll(std::string_view name, float value);
  engine::Routine RunFor(bool& flag, float& clock, float seconds);

  std::vector<std::shared_ptr<engine::Material>> materials;
  // Shared by every instance; made by the first.
  static inline std::unique_ptr<EffectCurve> damageHighLight, dissolveCurve, spawnCurve;
};
