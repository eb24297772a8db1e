/*
 * Works out floor heights, distances and overlaps of floor rectangles, and boxes from a centre and
 * size.
 */
#include "content/school/shapes.h"

#include <algorithm>
#include <cmath>

namespace content::school {

float floor_y(Level level) {
  switch (level) {
    case Level::Outside:
      return kOutsideY;
    case Level::Ground:
      return kGroundY;
    case Level::Upper:
      return kUpperY;
  }
  return kOutsideY;
}

float Rect::distance(float x, float z) const {
  // At most one of the two differences is positive: for x from 2 to 5, x = 7 gives 2 and x = 3
  // gives 0.
  const float dx = std::max({x0 - x, 0.0f, x - x1});
  const float dz = std::max({z0 - z, 0.0f, z - z1});
  return std::sqrt(dx * dx + dz * dz);
}

bool Rect::overlaps(const Rect& other) const {
  // Strict comparisons: rectangles that only share an edge do not overlap.
  return x0 < other.x1 && other.x0 < x1 && z0 < other.z1 && other.z0 < z1;
}

Box box_at(glm::vec3 centre, glm::vec3 size) {
  return {centre - size * 0.5f, centre + size * 0.5f};
}

}  // namespace content::school
