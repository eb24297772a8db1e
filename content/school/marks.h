#pragma once
// The named marks: spots that allies run to and poses that the dialog camera flies to. A mark
// stands at `position` and looks at `look_at`; its rotation follows from the two.

#include <glm/vec3.hpp>
#include <span>
#include <string_view>

namespace content::school {

enum class MarkUse { RunTarget, Camera, Both };

struct Mark {
  std::string_view name;
  std::string_view room;
  glm::vec3 position;
  glm::vec3 look_at;
  MarkUse use;
};

std::span<const Mark> marks();

// Euler angles (x pitch, y yaw, z roll) in degrees, each in [0, 360), of a mark looking at its
// target with the vertical as up.
glm::vec3 rotation_degrees(const Mark& mark);

}  // namespace content::school
