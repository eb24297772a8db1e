#pragma once
// The rooms of the school as floor areas. A room is one or more areas with the same name on one
// level; areas of the same room meet without a wall. A void area is the open air of a stairwell
// or of the tall gym: it has no floor of its own and is edged by railings towards its own room.

#include <span>
#include <string_view>

#include "content/school/shapes.h"

namespace content::school {

enum class AreaKind { Floor, Void };

struct Area {
  std::string_view room;
  Level level;
  Rect rect;
  AreaKind kind;
  float floor_y;                    // top of the floor [Units: m]
  std::string_view floor_material;  // empty for a void
  bool windows;                     // its outside walls get windows
};

std::span<const Area> areas();

// The yard around the school, at kOutsideY; the building's footprint is cut out of it.
Rect yard();

// The first area of a level that holds a point, or null outside every area.
const Area* area_at(Level level, float x, float z);
// The room at a point of a level (its area's), or empty outside every area.
std::string_view room_at(Level level, float x, float z);

}  // namespace content::school
