/*
 * Collects the walk mesh input from the same plan, ramps, walls and furniture that solids() draws,
 * so both follow a change to the school. Surfaces become separate quads in one vertex list, while
 * obstacles and gates stay plain boxes.
 */
#include "content/school/walk_input.h"

#include "content/school/doors.h"
#include "content/school/furniture.h"
#include "content/school/props.h"
#include "content/school/ramps.h"
#include "content/school/rooms.h"
#include "content/school/solids.h"
#include "content/school/walls.h"

namespace content::school {
namespace {

// Corners in the order (x0, z0), (x0, z1), (x1, z1), (x1, z0): counter-clockwise from above
// in this left-handed frame (x right, z forward).
void add_quad(WalkInput& in, const glm::vec3 c[4]) {
  // Taken before the corners are added, so the indices point at this quad. With 8 vertices already
  // stored, the triangles are 8, 9, 10 and 8, 10, 11.
  const auto base = std::uint32_t(in.vertices.size());
  for (int i = 0; i < 4; ++i) in.vertices.push_back(c[i]);
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) in.walkable.push_back(base + i);
}

void add_flat(WalkInput& in, const Rect& r, float y) {
  const glm::vec3 c[4] = {{r.x0, y, r.z0}, {r.x0, y, r.z1}, {r.x1, y, r.z1}, {r.x1, y, r.z0}};
  add_quad(in, c);
}

void add_blocking_parts(WalkInput& in) {
  for (const Placement& p : furniture()) {
    const FurnitureKind& kind = furniture_kind(p.kind);
    if (!kind.blocks) continue;
    const glm::vec3 at{p.x, standing_y(p.level, p.x, p.z), p.z};
    // Only the part's box is passed on, whatever its shape.
    for (const Primitive& part : placed_parts(kind.parts, at, p.yaw))
      in.obstacles.push_back(part.box);
  }
  for (const Prop& prop : props()) {
    if (!prop.blocks) continue;
    for (const Primitive& part : placed_parts(prop.parts, prop.position, prop.yaw)) {
      in.obstacles.push_back(part.box);
    }
  }
}

}  // namespace

WalkInput walk_input() {
  WalkInput in;
  for (const Rect& r : yard_ground()) add_flat(in, r, kOutsideY);
  for (const Area& a : areas()) {
    // A void adds no surface, which leaves a hole in the upper floor.
    if (a.kind == AreaKind::Floor) add_flat(in, a.rect, a.floor_y);
  }
  for (const Ramp& r : ramps()) {
    glm::vec3 c[4];
    slope_corners(r, c);
    add_quad(in, c);
    for (const Box& b : under_slope(r)) in.obstacles.push_back(b);
  }
  for (const WallPiece& w : wall_pieces()) in.obstacles.push_back(w.box);
  add_blocking_parts(in);
  // The walls are already cut open at the doors, so the gate is kept apart from the obstacles and
  // the way through stays walkable until a door closes.
  for (const Door& d : doors()) in.gates.push_back({d.name, gate(d)});
  return in;
}

}  // namespace content::school
