/*
 * Turns the floor plan, walls, windows, ramps and furniture into one flat list of primitives, each
 * with a role and a collision flag. The add_ helpers append to a vector owned by solids(), and
 * nothing is kept between calls. each_lamp visits the same spots in the same order for solids()
 * and lights(), so the nth lamp belongs to the nth light. yard_ground() also feeds the walk mesh,
 * so the grass and the walkable yard share their rectangles.
 */
#include "content/school/solids.h"

#include <algorithm>
#include <cmath>

#include "content/school/furniture.h"
#include "content/school/ramps.h"
#include "content/school/rect_cut.h"
#include "content/school/rooms.h"
#include "content/school/walls.h"

namespace content::school {
namespace {

constexpr float kLampSpacing = 5.0f;  // [Units: m]

Box slab(const Rect& r, float y0, float y1) {
  return {{r.x0, y0, r.z0}, {r.x1, y1, r.z1}};
}

// An upper void of the same room opens a ground area up to the roof. One overlap raises the
// ceiling of the whole area, not just the part below the void.
float ceiling_of(const Area& a) {
  if (a.level == Level::Upper) return kRoofY;
  for (const Area& up : areas()) {
    if (up.level == Level::Upper && up.kind == AreaKind::Void && up.rect.overlaps(a.rect) &&
        up.room == a.room) {
      return kRoofY;  // the tall gym
    }
  }
  return kUpperSlabBottom;
}

void add_floors(std::vector<Solid>& out) {
  for (const Area& a : areas()) {
    if (a.kind != AreaKind::Floor) continue;
    const float bottom = a.level == Level::Ground ? kOutsideY : kUpperSlabBottom;
    out.push_back(
        {{Shape::Box, slab(a.rect, bottom, a.floor_y), a.floor_material}, Role::Floor, true});
  }
}

void add_walls(std::vector<Solid>& out) {
  for (const WallPiece& w : wall_pieces()) {
    const bool railing = w.kind == WallKind::Railing;
    const std::string_view material =
        railing ? "railing" : (w.kind == WallKind::Exterior ? "facade" : "plaster");
    out.push_back({{Shape::Box, w.box, material}, railing ? Role::Railing : Role::Wall, true});
  }
  // The panes come from the same windows() that wall_pieces() cuts holes for, so each one fills
  // its hole. They are 3 cm thick, centred on the wall line, and collide, so an opening for a
  // window is no way through.
  for (const Opening& o : windows()) {
    const float y0 = floor_y(o.level) + o.sill;
    const float y1 = floor_y(o.level) + o.head;
    const float h = 0.015f;
    const float w = o.width / 2;
    const Box pane = o.axis == Axis::X
                         ? Box{{o.centre - w, y0, o.line - h}, {o.centre + w, y1, o.line + h}}
                         : Box{{o.line - h, y0, o.centre - w}, {o.line + h, y1, o.centre + w}};
    out.push_back({{Shape::Box, pane, "glass"}, Role::Window, true});
  }
}

// Upper areas get the roof at the top; ground areas not under the upper floor get a low roof
// level with the upper slab, resting on their walls.
void add_roofs(std::vector<Solid>& out) {
  std::vector<Rect> upper;
  for (const Area& a : areas()) {
    if (a.level != Level::Upper) continue;
    // Voids count too: the space below them is open to the high roof and must not get a low roof
    // across it.
    upper.push_back(a.rect);
    out.push_back(
        {{Shape::Box, slab(a.rect, kRoofY, kRoofY + kRoofThickness), "roof"}, Role::Roof, false});
  }
  for (const Area& a : areas()) {
    if (a.level != Level::Ground) continue;
    for (const Rect& r : cut_out(a.rect, upper)) {
      out.push_back({{Shape::Box, slab(r, kUpperSlabBottom, kUpperY), "roof"}, Role::Roof, false});
    }
  }
}

void add_stairs_and_furniture(std::vector<Solid>& out) {
  for (const Ramp& r : ramps()) {
    for (const Box& step : drawn_steps(r))
      out.push_back({{Shape::Box, step, r.material}, Role::Stairs, false});
  }
  for (const Placement& p : furniture()) {
    const FurnitureKind& kind = furniture_kind(p.kind);
    const glm::vec3 at{p.x, standing_y(p.level, p.x, p.z), p.z};
    for (const Primitive& part : placed_parts(kind.parts, at, p.yaw)) {
      out.push_back({part, Role::Furniture, kind.blocks});
    }
  }
}

// Lamp spots on a grid over each floor area, away from its walls.
template <typename Emit>
void each_lamp(Emit emit) {
  for (const Area& a : areas()) {
    if (a.kind != AreaKind::Floor) continue;
    const Rect& r = a.rect;
    // A 12 m side gives 12 / 5 = 2.4, so two lamps, at 3 m and 9 m. A side under 2.5 m rounds to 0
    // and is raised to one lamp in the middle, which also avoids a division by zero below.
    const int nx = std::max(1, int(std::round((r.x1 - r.x0) / kLampSpacing)));
    const int nz = std::max(1, int(std::round((r.z1 - r.z0) / kLampSpacing)));
    for (int i = 0; i < nx; ++i) {
      for (int j = 0; j < nz; ++j) {
        const float x = r.x0 + (r.x1 - r.x0) * (float(i) + 0.5f) / float(nx);
        const float z = r.z0 + (r.z1 - r.z0) * (float(j) + 0.5f) / float(nz);
        emit(a, glm::vec3(x, ceiling_of(a) - 0.05f, z));
      }
    }
  }
}

}  // namespace

std::vector<Rect> yard_ground() {
  std::vector<Rect> holes;
  for (const Area& a : areas()) {
    if (a.level == Level::Ground) holes.push_back(a.rect);
  }
  for (const Ramp& r : ramps()) {
    // A ramp that starts above the yard cuts no hole. The comparison is exact, so low_y must hold
    // the very value of kOutsideY.
    if (r.low_y == kOutsideY) holes.push_back(r.rect);
  }
  return cut_out(yard(), holes);
}

std::vector<Solid> solids() {
  std::vector<Solid> out;
  for (const Rect& r : yard_ground()) {
    out.push_back(
        {{Shape::Box, slab(r, kOutsideY - 0.1f, kOutsideY), "grass"}, Role::Ground, true});
  }
  add_floors(out);
  add_walls(out);
  add_roofs(out);
  add_stairs_and_furniture(out);
  each_lamp([&](const Area&, glm::vec3 p) {
    out.push_back({{Shape::Box, box_at(p, {1.2f, 0.06f, 0.3f}), "lamp"}, Role::Lamp, false});
  });
  return out;
}

std::vector<Light> lights() {
  std::vector<Light> out;
  each_lamp([&](const Area& a, glm::vec3 p) {
    // The room's name alone picks the colour, so renaming a room can change its light.
    const bool corridor = a.room.starts_with("corridor") || a.room.ends_with("stairs");
    const glm::vec3 colour =
        corridor ? glm::vec3(0.85f, 0.92f, 1.0f) : glm::vec3(1.0f, 0.88f, 0.7f);
    out.push_back({p - glm::vec3(0, 0.1f, 0), colour, 7.0f});
  });
  return out;
}

}  // namespace content::school
