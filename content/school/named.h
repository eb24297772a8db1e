#pragma once
// Lookup of the scene objects the missions find by name: doors, marks, props and the props'
// children. Names are exact and case-sensitive ("DoorDirector" and "doorComp" alike).

#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace content::school {

enum class NamedKind { Door, Mark, Prop, PropChild };

struct Named {
  std::string_view name;
  NamedKind kind;
  std::size_t index;   // into doors(), marks() or props(); for a child, its prop's index
  glm::vec3 position;  // world position of the object (a door's closed leaf)
};

// Every named object, doors first, then marks, props and the props' children.
std::vector<Named> named_objects();
std::optional<Named> find_named(std::string_view name);

}  // namespace content::school
