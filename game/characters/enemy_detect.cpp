#include "game/characters/enemy_detect.h"

#include "game/characters/abstract_humanoid.h"

void EnemyDetect::on_start() {
  auto& box = object().add<engine::BoxCollider>();
  box.set_trigger(true);
  _collider = &box;
  ChangeRadius();
}

void EnemyDetect::ChangeRadius() {
  if (!_collider) return;
  _collider->set_centre({0, 1, 0});
  _collider->set_size({2 * radius, 1, 2 * radius});
}

void EnemyDetect::on_trigger_enter(engine::Collider& other) {
  engine::Object& visitor = other.object();
  if (!enemyLayer.contains(visitor.layer()) || detected) return;
  const auto* humanoid = visitor.get<AbstractHumanoid>();
  if (!humanoid || !humanoid->IsAlive()) return;
  detected = true;
  OnDetectedEnemy(visitor);
}
