#pragma once
// The whole school as primitives for meshes and colliders: floors, walls, railings, windows,
// roofs, drawn stairs, furniture, ceiling lamps and the yard. The named doors and props are not
// here: they become scene objects of their own (doors.h, props.h).

#include <vector>

#include "content/school/shapes.h"

namespace content::school {

enum class Role { Ground, Floor, Wall, Railing, Window, Roof, Stairs, Furniture, Lamp };

struct Solid {
  Primitive primitive;
  Role role;
  bool collides;  // gets a collider (the stairs collide through their slopes instead)
};

// Built on each call [Cost: a few thousand primitives, well under a millisecond].
std::vector<Solid> solids();

// The rectangles of yard ground around the building's footprint and the outside ramps.
std::vector<Rect> yard_ground();

// A light for each ceiling lamp: warm in the rooms, cooler in the corridors.
struct Light {
  glm::vec3 position;
  glm::vec3 colour;  // linear, may exceed 1
  float range;       // [Units: m] [Limit: > 0]
};
std::vector<Light> lights();

}  // namespace content::school
