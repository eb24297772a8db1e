#pragma once
// Plain geometry of the school layout: levels, floor rectangles, world boxes and primitives.
// Everything here is world space, metres, axes as in engine/core/math.h (x right, y up, z forward).

#include <glm/vec3.hpp>
#include <string_view>

namespace content::school {

enum class Level { Outside, Ground, Upper };

// Floor tops of each level. [Units: m]
inline constexpr float kOutsideY = 0.0f;
inline constexpr float kGroundY = 0.45f;
inline constexpr float kUpperY = 4.0f;
// Underside of the upper floor slab and the top of the building. [Units: m]
inline constexpr float kUpperSlabBottom = 3.8f;
inline constexpr float kRoofY = 7.4f;
inline constexpr float kRoofThickness = 0.2f;
inline constexpr float kWallThickness = 0.2f;

float floor_y(Level level);

// Which way a wall line runs: along x (the line is z = const) or along z (x = const).
enum class Axis { X, Z };

// A rectangle on the floor plan: x in [x0, x1], z in [z0, z1].
struct Rect {
  float x0, z0, x1, z1;

  bool contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
  // Horizontal distance from (x, z) to the rectangle; 0 inside. [Units: m]
  float distance(float x, float z) const;
  bool overlaps(const Rect& other) const;
};

// An axis-aligned box in world space.
struct Box {
  glm::vec3 min, max;

  glm::vec3 centre() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  Rect footprint() const { return {min.x, min.z, max.x, max.z}; }
};

// A cylinder stands upright inside its box; a sphere (ellipsoid) fills its box.
enum class Shape { Box, Cylinder, Sphere };

// One piece of visible and solid geometry with the name of its material (materials.h).
struct Primitive {
  Shape shape;
  Box box;
  std::string_view material;
};

// The box of a piece given by its centre and size.
Box box_at(glm::vec3 centre, glm::vec3 size);

}  // namespace content::school
