#include "game/missions/door_controller.h"

#include "engine/core/data_error.h"
#include "engine/nav/navigation_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

void DoorController::on_start() {
  Tween();
  // The walk mesh may come baked with other gates open than the doors stand.
  SetGate(open);
}

void DoorController::Open() {
  if (open) return;
  SetGate(true);
  Tween().play_forward();
  open = true;
}

void DoorController::Close() {
  if (!open) return;
  SetGate(false);
  Tween().play_backwards();
  open = false;
}

// Made on first need, so that a mission may open a door in the frame the school is built.
engine::ui::PositionTween& DoorController::Tween() {
  if (engine::ui::PositionTween* made = tweenPosition.get()) return *made;
  auto& tween = object().add<engine::ui::PositionTween>();
  tween.set_enabled(false);
  tween.from = transform().local_position();
  tween.to = to;
  tween.duration = DURATION;
  tweenPosition = &tween;
  return tween;
}

void DoorController::SetGate(bool gateOpen) {
  auto* navigation = world().system<engine::NavigationSystem>();
  engine::WalkMesh* mesh = navigation ? navigation->walk_mesh() : nullptr;
  if (!mesh) return;
  try {
    mesh->set_gate_open(object().name(), gateOpen);
  } catch (const engine::DataError&) {
    // A door that never cuts the walk mesh.
  }
}
