#pragma once
// What the walk-mesh bake needs of the school: the surfaces people walk on as triangles, the
// solid obstacles as boxes, and the gate of every named door (the box that a closed door cuts
// out of the walk mesh). Floors, the yard and the slopes of the stairs and ramps are walkable;
// walls, railings, blocking furniture and props and the solid under each flight are obstacles.

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/school/shapes.h"

namespace content::school {

struct Gate {
  std::string_view door;
  Box box;
};

struct WalkInput {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> walkable;  // three indices into `vertices` per triangle, wound
                                        // counter-clockwise seen from above
  std::vector<Box> obstacles;
  std::vector<Gate> gates;
};

// Built on each call [Cost: a few thousand boxes and triangles].
WalkInput walk_input();

}  // namespace content::school
