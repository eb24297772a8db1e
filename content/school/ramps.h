#pragma once
// Sloped ways between two heights: the two staircases, the entrance ramp, the ramp up to the
// storage room's yard door and the steps onto the stage. The walk mesh and the colliders use the
// smooth slope; the stairs are drawn as steps under it.

#include <span>
#include <string_view>
#include <vector>

#include "content/school/shapes.h"

namespace content::school {

// Which way the ramp climbs on the floor plan.
enum class Climb { PlusX, MinusX, PlusZ, MinusZ };

struct Ramp {
  std::string_view name;
  Rect rect;
  float low_y, high_y;  // [Units: m]
  Climb climb;
  int steps;  // drawn steps [Limit: >= 1]
  std::string_view material;
};

std::span<const Ramp> ramps();

// The four corners of the walkable slope, counter-clockwise seen from above.
void slope_corners(const Ramp& ramp, glm::vec3 out[4]);
// Height of the slope above a plan point inside the ramp. [Units: m]
float slope_y(const Ramp& ramp, float x, float z);
// Boxes that fill the solid under the slope without rising above it (steps lowered by one rise),
// so that nothing walks underneath a flight.
std::vector<Box> under_slope(const Ramp& ramp);
// The visible steps; each tread's top meets the slope at the tread's middle.
std::vector<Box> drawn_steps(const Ramp& ramp);

}  // namespace content::school
