#pragma once
// Furniture: kinds made of primitives in their own frame, and where each stands. A kind's frame
// has its origin on the floor under its middle and its front towards +z; a placement turns it
// about the vertical by a yaw in degrees (+90 turns the front to +x).
//
// Chairs, stools and floor markings never block: people stand at them (the story seats people on
// them) and push them aside. Everything else that blocks is solid for the walk mesh and physics
// and must stand at a yaw that is a multiple of 90 degrees.

#include <span>
#include <string_view>
#include <vector>

#include "content/school/shapes.h"

namespace content::school {

// One part of a kind, in the kind's frame.
struct Part {
  Shape shape;
  glm::vec3 centre;
  glm::vec3 size;
  std::string_view material;
};

struct FurnitureKind {
  std::string_view name;
  bool blocks;
  std::span<const Part> parts;
};

struct Placement {
  std::string_view kind;
  Level level;
  float x, z;
  float yaw;  // [Units: degrees]
};

std::span<const FurnitureKind> furniture_kinds();
// The kind of that name; throws engine::DataError for an unknown one.
const FurnitureKind& furniture_kind(std::string_view name);

// Every piece of furniture in and around the school.
std::span<const Placement> furniture();

// The floor height under a placement (the stage is higher than the hall). [Units: m]
float standing_y(Level level, float x, float z);

// A kind's parts placed in the world at a position and a yaw that is a multiple of 90 degrees.
std::vector<Primitive> placed_parts(std::span<const Part> parts, glm::vec3 position, float yaw);

}  // namespace content::school
