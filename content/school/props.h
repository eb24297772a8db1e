#pragma once
// The named props the missions find: "Chairs" (the parent of classroom 1-3's chairs, which a
// mission slides back along the parent's local x), "Pills", and the two reactors "M9Bio" and
// "M11Bio1". A prop's materials are those of its parts in order of first use, so the reactors'
// liquid comes first on "M9Bio" and second on "M11Bio1", as the missions address them.

#include <span>
#include <string_view>

#include "content/school/furniture.h"

namespace content::school {

struct PropChild {
  std::string_view name;
  std::string_view kind;  // a furniture kind
  glm::vec3 local;        // position in the prop's frame
  float yaw;              // [Units: degrees] in the prop's frame
};

struct Prop {
  std::string_view name;
  std::string_view room;
  Level level;
  glm::vec3 position;
  float yaw;  // [Units: degrees]
  bool blocks;
  std::span<const Part> parts;  // the prop's own mesh, in its frame
  std::span<const PropChild> children;
};

std::span<const Prop> props();

// The materials of a prop's mesh in order of first use.
std::vector<std::string_view> prop_materials(const Prop& prop);

}  // namespace content::school
