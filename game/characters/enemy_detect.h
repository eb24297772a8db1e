#pragma once
// An enemy detector: a trigger box around its humanoid (2 x radius square, 1 high, its floor
// 0.5 above the humanoid's origin) that reports the first living humanoid of `enemyLayer` to
// enter it, once. A humanoid already inside when the box is made counts as entering if it is
// alive then: one lying dead in it is passed over until it leaves and comes in again, even when
// the box's first step comes only after it is up again (the game time stood still meanwhile).
// To detect again, a new detector is made.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class EnemyDetect final : public engine::Component, public engine::TriggerListener {
 public:
  engine::Slot<engine::Object&> OnDetectedEnemy;
  float radius = 3;  // [Units: m] [Limit: > 0] read when the box is made
  engine::LayerMask enemyLayer;

  void on_start() override;
  void on_physics_step() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Sets the box to the present radius.
  void ChangeRadius();

 private:
  // Notes the humanoids lying dead in the box as it is made.
  void NoteTheDeadInside();

  engine::Weak<engine::BoxCollider> _collider;
  bool detected = false;
  // The dead found inside when the box was made: its first step reports them as entering.
  std::vector<engine::Weak<engine::Object>> _deadInside;
  int _steps = 0;
};
