// Scripts make several humanoids on one spot (a pair of enemies, a wave). Each after the first
// stands beside the ones there instead of inside them: to the right, to the left, behind...
// Always in the same order, so a replay puts everyone where the first attempt did.

#include <array>
#include <cmath>

#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"
#include "game/missions/base_mission.h"

namespace {

// Places tried around a held spot, in the newcomer's frame (x right, z forward), in spacings.
constexpr std::array<engine::Vec3, 7> kBeside{
    {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {1, 0, -1}, {-1, 0, -1}, {0, 0, 1}, {0, 0, -2}}};
constexpr float kGap = 0.1f;    // [Units: m] between two capsules set side by side
constexpr float kFloor = 1.0f;  // [Units: m] bodies further apart in height are on other floors

float Flat(engine::Vec3 a, engine::Vec3 b) {
  return glm::distance(engine::Vec2(a.x, a.z), engine::Vec2(b.x, b.z));
}

// No wall, door or gap between: the walk from `from` to `to` is one straight leg that ends there.
bool StraightWalk(const engine::WalkMesh* mesh, engine::Vec3 from, engine::Vec3 to) {
  if (!mesh) return true;  // a bare world: nothing to walk on, nothing in the way
  std::array<engine::Vec3, 3> corners;
  const engine::PathResult path = mesh->find_path(from, to, corners);
  constexpr float kOnMesh = 0.05f;  // [Units: m]
  return path.complete && path.corner_count == 2 && Flat(corners[1], to) < kOnMesh;
}

}  // namespace

const BaseHumanoid* BaseMission::BodyWithin(engine::Vec3 at, float reach) const {
  for (const auto& body : humanoids) {
    const engine::Object* object = body.get();
    const BaseHumanoid* humanoid = object ? object->get<BaseHumanoid>() : nullptr;
    if (!humanoid || !humanoid->IsAlive()) continue;  // a mark, or a body lying
    const engine::Vec3 there = humanoid->transform().position();
    if (std::abs(there.y - at.y) < kFloor &&
        Flat(there, at) < reach + humanoid->humanoidSettings->radiusCapsule)
      return humanoid;
  }
  return nullptr;
}

engine::Vec3 BaseMission::FreeSpot(engine::Vec3 spot, engine::Quat facing, float radius) const {
  const BaseHumanoid* holder = BodyWithin(spot, 0);
  if (!holder) return spot;
  const auto* navigation = World().system<engine::NavigationSystem>();
  const engine::WalkMesh* mesh = navigation ? navigation->walk_mesh() : nullptr;
  const float spacing = radius + holder->humanoidSettings->radiusCapsule + kGap;
  for (const engine::Vec3& side : kBeside) {
    engine::Vec3 at = spot + facing * (side * spacing);
    at.y = spot.y;  // the script's height, as on the spot
    if (!BodyWithin(at, radius) && StraightWalk(mesh, spot, at)) return at;
  }
  return spot;
}
