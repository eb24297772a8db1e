#pragma once
// The school's named props ("Chairs", "Pills", "M9Bio", ...) that missions move, remove or
// recolour. Each is also the template "School/" + its name, so a mission can put one back as
// the scene first had it: a replay then shows the room its lines speak of.

#include <string_view>

namespace engine {
class Material;
class Object;
class World;
}  // namespace engine

// Replaces the prop named `name` (or fills its place when it is gone) with a fresh one.
void RestoreProp(engine::World& world, std::string_view name);

// Material `index` of a prop: the first on the prop's own renderer, each further one on its child
// "Material " + index. A missing one is a data error.
engine::Material& PropMaterial(engine::Object& prop, int index);
