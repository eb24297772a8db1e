/*
 * Starting makes the trigger box and at once searches the same space for humanoids already lying
 * dead. Enter reports are then filtered by layer, by that list and by life, and the first to pass
 * is handed to the slot. The list lasts until the second physics step, after which a revived
 * humanoid can be detected on entering.
 */
#include "game/characters/enemy_detect.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/characters/abstract_humanoid.h"

void EnemyDetect::on_start() {
  auto& box = object().add<engine::BoxCollider>();
  box.set_trigger(true);
  _collider = &box;
  // The box must have its centre and size before the search for the dead, which reads both from
  // the collider.
  ChangeRadius();
  NoteTheDeadInside();
}

void EnemyDetect::NoteTheDeadInside() {
  const auto* physics = world().system<engine::PhysicsWorld>();
  if (!physics) return;
  const engine::Transform& pose = transform();
  std::array<engine::Collider*, 32> inside{};
  const int count = physics->overlap_box(pose.position() + pose.rotation() * _collider->centre(),
                                         _collider->size(), pose.rotation(), enemyLayer, inside);
  for (int i = 0; i < count; ++i) {
    engine::Object& visitor = inside[i]->object();
    const auto* humanoid = visitor.get<AbstractHumanoid>();
    if (humanoid && !humanoid->IsAlive()) _deadInside.emplace_back(&visitor);
  }
}

// Reports of the box's first step are over once its second begins.
void EnemyDetect::on_physics_step() {
  if (_steps < 2 && ++_steps == 2) _deadInside.clear();
}

void EnemyDetect::ChangeRadius() {
  if (!_collider) return;
  _collider->set_centre({0, 1, 0});
  // Radius 3 gives a box 6 by 1 by 6; centred at height 1, it reaches from 0.5 to 1.5.
  _collider->set_size({2 * radius, 1, 2 * radius});
}

void EnemyDetect::on_trigger_enter(engine::Collider& other) {
  engine::Object& visitor = other.object();
  if (!enemyLayer.contains(visitor.layer()) || detected) return;
  const auto lying = std::find_if(_deadInside.begin(), _deadInside.end(),
                                  [&](const auto& dead) { return dead.get() == &visitor; });
  if (lying != _deadInside.end()) return;
  const auto* humanoid = visitor.get<AbstractHumanoid>();
  if (!humanoid || !humanoid->IsAlive()) return;
  // Set before the slot is called, so a report arriving while the handler runs is already ignored.
  detected = true;
  OnDetectedEnemy(visitor);
}
