#pragma once
// What can be seen of a building from where the camera stands: its rooms are cells (boxes in
// world space) joined by portals (the openings between them: doorways, doors, windows, stairwells,
// each a flat box), and whatever lies in no cell is the outside, itself a cell. From the cells
// the eye is in, look() follows every portal that shows on screen through the portals before it,
// and keeps for each cell reached the part of the screen it is seen through. The RenderSystem
// then draws a renderer only where its bounds meet a cell seen and show through that cell's part
// of the screen. Glass needs nothing special: a window or a door's pane is a portal like any.
//
// Conservative everywhere it cannot be exact: the eye near a cell's side starts in the cells on
// both sides, a box reaching behind the eye covers the whole screen, and a box in no single cell
// may also be outside. A door is a portal narrowed to its pane only while it stands shut where it
// was when added; moved or destroyed, its whole opening shows.
//
// The RenderSystem uses the first enabled Cells of its world; without one everything in view is
// drawn. Costs: look() visits each portal a few times at most; seen() tests the cells seen.

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/render/drawn_component.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh.h"

namespace engine {

class Object;

class Cells : public DrawnComponent {
 public:
  static constexpr int kOutside = 0;

  Cells() : DrawnComponent(DrawnKind::kCells), boxes_(1), portals_of_(1) {}

  // A room: its id, from 1 on. Cells may touch but should not overlap.
  int add_cell(const Bounds& box);
  // An opening between cells `a` and `b` (either may be kOutside), as a box flat along one axis
  // (the axis across the opening). Returns its index.
  int add_portal(int a, int b, const Bounds& opening);
  // While `door` stands where it stands now, the portal shows only `pane` (empty bounds: nothing).
  void narrow_while_shut(int portal, const Object& door, const Bounds& pane);

  // Finds what `view_projection` shows from `eye` (OpenGL clip space).
  void look(const Mat4& view_projection, Vec3 eye);
  // Whether a box in view shows through a cell seen in the last look().
  bool seen(const Bounds& box) const;
  // Whether cell `cell` was seen in the last look(); for tests and measurements.
  bool cell_seen(int cell) const;

 private:
  // A part of the screen in normalised device coordinates; empty when min is not below max.
  struct Area {
    Vec2 min{1}, max{-1};
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool overlaps(const Area& o) const;
    bool holds(const Area& o) const;
  };
  struct Portal {
    int a, b;
    Bounds opening;
    int across;  // the axis the opening is flat along
    Weak<const Object> door;
    Vec3 shut_at{0};
    Bounds pane;
    // What shows now: the whole opening, the pane of a shut door, or nothing.
    bool showing(Bounds& out) const;
  };

  Area on_screen(const Bounds& box) const;
  // The side of the portal's plane a cell lies on (-1 or +1).
  float side_of(const Portal& p, int cell) const;
  void enter(int cell, const Area& through, int depth);
  bool inside_one_cell(const Bounds& box) const;

  std::vector<Bounds> boxes_;  // index 0 stands for the outside and is never tested
  std::vector<Portal> portals_;
  std::vector<std::vector<int>> portals_of_;  // by cell
  // The last look.
  Mat4 view_projection_{1};
  Frustum frustum_{};
  Vec3 eye_{0};
  std::vector<Area> seen_;  // by cell
  std::vector<int> seen_cells_;
};

}  // namespace engine
