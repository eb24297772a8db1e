#pragma once
// The school's materials by name: a base colour and, for glowing parts, an emission colour (the
// reactor liquids carry the "_EmissionColor" that the missions change).

#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace content::school {

struct Material {
  std::string_view name;
  glm::vec3 colour;    // base colour, sRGB in [0, 1]
  glm::vec3 emission;  // zero for a surface that does not glow; a part below 0 takes light away
  float opacity;       // [Limit: 0 to 1] below 1 for glass
};

std::span<const Material> materials();
std::optional<Material> find_material(std::string_view name);

}  // namespace content::school
