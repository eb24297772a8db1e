#pragma once
// Openings in the walls: the named sliding doors the missions open and close, the open doorways
// and arches between rooms, and (made in walls.cpp) the windows.
//
// A door's scene object is a child of the school root, which stands at the origin unrotated, so
// its `to` (the open position in its parent's frame) is a world position. The leaf rides on the
// face of the wall on its front room's side and slides along the wall by its own width.

#include <span>
#include <string_view>

#include "content/school/shapes.h"

namespace content::school {

// A hole in a wall line: along `axis` at coordinate `line` (z for Axis::X, x for Axis::Z),
// centred at `centre` along the wall, from `sill` to `head` above the level's floor. [Units: m]
struct Opening {
  Level level;
  Axis axis;
  float line;
  float centre;
  float width;
  float sill;
  float head;
};

struct Door {
  std::string_view name;
  Opening opening;
  float slide;             // +1 or -1: the way along the wall the leaf opens
  std::string_view front;  // the room on the leaf's side; empty for the yard
  std::string_view back;   // the room on the other side
};

inline constexpr float kDoorHead = 2.2f;        // [Units: m] above the floor
inline constexpr float kLeafThickness = 0.05f;  // [Units: m]

std::span<const Door> doors();
// Open doorways and arches, which never close.
std::span<const Opening> doorways();

// The door's closed position and its open position `to`, at the leaf's centre. [Units: m]
glm::vec3 closed_position(const Door& door);
glm::vec3 open_position(const Door& door);
// The leaf's size in world axes (it never turns).
glm::vec3 leaf_size(const Door& door);
// The part of the walk mesh that the door cuts off while it is closed: the opening's footprint
// across the whole wall and a little beyond, from the floor to the door's head.
Box gate(const Door& door);
// +1 when the front room lies on the side of growing coordinate across the wall line, else -1.
float front_side(const Door& door);

// A point on the floor just off the wall on one side of an opening (side +1 or -1).
glm::vec3 beside(const Opening& opening, float side, float distance);

}  // namespace content::school
