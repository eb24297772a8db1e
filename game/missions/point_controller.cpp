/*
 * Reacts to the player alone, notifying listeners before the marker is destroyed, while it still
 * exists.
 */
#include "game/missions/point_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

void PointController::on_trigger_enter(engine::Collider& other) {
  if (other.object().tag() != "Player") return;
  OnPlayerHere();
  world().destroy(object());
}
