/*
 * Entering the step spawns a marker, moves it into place and leads the player's path line to it;
 * the marker's OnPlayerHere slot then stops the line and ends the step. The destructor destroys
 * the marker if it still exists.
 */
#include "game/missions/state_point.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/characters/player.h"
#include "game/missions/point_controller.h"

namespace {

void StopSparkles(engine::Object& object) {
  if (auto* particles = object.get<engine::ParticleSystem>()) particles->stop(false);
  for (const auto& child : object.children()) StopSparkles(*child);
}

}  // namespace

StatePoint::~StatePoint() {
  if (PointController* marker = point.get()) world_.destroy(marker->object());
}

void StatePoint::Enter() {
  engine::Object& marker = world_.instantiate("Point");
  if (hidden) StopSparkles(marker);
  marker.transform().set_position(position);
  if (auto* sphere = marker.get<engine::SphereCollider>()) sphere->set_radius(radius);
  auto* controller = marker.get<PointController>();
  if (!controller) controller = &marker.add<PointController>();
  point = controller;
  // Held weakly, so a marker that outlives the step finds nothing to end instead of calling into
  // freed memory.
  controller->OnPlayerHere.set([self = weak_from_this()] {
    if (Player* player = Player::Instance()) player->DisableDrawPath();
    if (auto step = self.lock()) step->EndState();
  });
  // Reset only once this marker has taken both values, so they have to be set again before each
  // entry.
  hidden = false;
  radius = kDefaultRadius;
  if (Player* player = Player::Instance()) player->DrawPathToTarget(marker);
}
