// The school's rooms as cells for the renderer: one cell per floor area, and a portal for every
// opening between areas (doorways, doors, windows), for every edge where areas of one room meet
// without a wall, and for every stairwell or tall room open to the floor above. A shut door
// shows only its pane.

#include <optional>
#include <vector>

#include "content/school/scene_parts.h"
#include "content/school/school.h"
#include "engine/render/cells.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::school {
namespace {

// [Units: m] Cells of the ground floor reach from below the yard to the upper slab, those of the
// upper floor from there to the roof's underside: the slab and the roof are seen from outside.
constexpr float kGroundBottom = kOutsideY - 1;
constexpr float kFloorsMeet = kUpperSlabBottom + 0.1f;
// [Units: m] Across an opening, a little more than the wall and a door's leaf on either face.
constexpr float kOpeningDepth = 0.4f;

float cell_bottom(Level level) {
  return level == Level::Ground ? kGroundBottom : kFloorsMeet;
}
float cell_top(Level level) {
  return level == Level::Ground ? kFloorsMeet : kRoofY;
}

engine::Bounds cell_box(const Area& area) {
  return {{area.rect.x0, cell_bottom(area.level), area.rect.z0}, {area.rect.x1, cell_top(area.level), area.rect.z1}};
}

// The box of a stretch of wall line from `s0` to `s1` along it, `y0` to `y1` high.
engine::Bounds across_line(Axis axis, float line, float s0, float s1, float y0, float y1) {
  const float h = kOpeningDepth / 2;
  if (axis == Axis::X) return {{s0, y0, line - h}, {s1, y1, line + h}};
  return {{line - h, y0, s0}, {line + h, y1, s1}};
}

class Builder {
 public:
  explicit Builder(engine::Cells& cells) : cells_(cells) {
    for (const Area& area : areas()) ids_.push_back(cells_.add_cell(cell_box(area)));
  }

  // The cell on each side of an opening, or none when the opening is not in a wall of an area.
  std::optional<int> opening(const Opening& o) {
    const Area* front = area_on(o, +1);
    const Area* back = area_on(o, -1);
    if (!front && !back) return std::nullopt;
    const float floor = floor_y(o.level);
    return cells_.add_portal(id(front), id(back),
                             across_line(o.axis, o.line, o.centre - o.width / 2, o.centre + o.width / 2,
                                         floor + o.sill, floor + o.head));
  }

  void open_edges() {
    const auto all = areas();
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const Area& a = all[i];
        const Area& b = all[j];
        if (a.room == b.room && a.level == b.level) shared_edge(i, j);
        if (a.level != b.level && a.rect.overlaps(b.rect)) stairwell(i, j);
      }
  }

 private:
  static const Area* area_on(const Opening& o, float side) {
    const glm::vec3 p = beside(o, side, 0.3f);
    return area_at(o.level, p.x, p.z);
  }
  // The cell of an area, or the outside (the yard).
  int id(const Area* area) const {
    return area ? ids_[std::size_t(area - areas().data())] : engine::Cells::kOutside;
  }

  void shared_edge(std::size_t i, std::size_t j) {
    const Rect& a = areas()[i].rect;
    const Rect& b = areas()[j].rect;
    const Level level = areas()[i].level;
    const float y0 = cell_bottom(level), y1 = cell_top(level);
    const auto along = [&](Axis axis, float line, float a0, float a1, float b0, float b1) {
      const float s0 = std::max(a0, b0), s1 = std::min(a1, b1);
      if (s1 > s0) cells_.add_portal(ids_[i], ids_[j], across_line(axis, line, s0, s1, y0, y1));
    };
    if (a.z1 == b.z0 || a.z0 == b.z1) along(Axis::X, a.z1 == b.z0 ? a.z1 : a.z0, a.x0, a.x1, b.x0, b.x1);
    if (a.x1 == b.x0 || a.x0 == b.x1) along(Axis::Z, a.x1 == b.x0 ? a.x1 : a.x0, a.z0, a.z1, b.z0, b.z1);
  }

  // Open air above a floor: a void of the upper level over an area of the ground.
  void stairwell(std::size_t i, std::size_t j) {
    const Area& a = areas()[i];
    const Area& b = areas()[j];
    const Area& upper = a.level == Level::Upper ? a : b;
    if (upper.kind != AreaKind::Void) return;
    const Rect r{std::max(a.rect.x0, b.rect.x0), std::max(a.rect.z0, b.rect.z0), std::min(a.rect.x1, b.rect.x1),
                 std::min(a.rect.z1, b.rect.z1)};
    if (r.x1 <= r.x0 || r.z1 <= r.z0) return;
    cells_.add_portal(ids_[i], ids_[j],
                      {{r.x0, kUpperSlabBottom, r.z0}, {r.x1, kUpperY, r.z1}});
  }

  engine::Cells& cells_;
  std::vector<int> ids_;  // by area
};

// Where the door's pane is while the door is shut.
engine::Bounds pane_bounds(const engine::Object& door) {
  const engine::Object* pane = door.find("Pane");
  const auto* renderer = pane ? pane->get<engine::MeshRenderer>() : nullptr;
  if (!renderer || !renderer->mesh) return {};
  return renderer->mesh->bounds().transformed(pane->transform().world_matrix());
}

}  // namespace

void build_cells(engine::Object& root) {
  auto& cells = root.add<engine::Cells>();
  Builder builder(cells);
  builder.open_edges();
  for (const Opening& o : doorways()) builder.opening(o);
  for (const Opening& o : windows()) builder.opening(o);
  for (const Door& door : doors()) {
    const auto portal = builder.opening(door.opening);
    const engine::Object* object = root.find(door.name);
    if (portal && object) cells.narrow_while_shut(*portal, *object, pane_bounds(*object));
  }
}

}  // namespace content::school
