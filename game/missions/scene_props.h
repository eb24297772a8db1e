#pragma once
// The school's named props ("Chairs", "Pills", "M9Bio", ...) that missions move, remove or
// recolour. Each is also the template "School/" + its name, so a mission can put one back as
// the scene first had it: a replay then shows the room its lines speak of.

#include <string_view>

namespace engine {
class World;
}

// Replaces the prop named `name` (or fills its place when it is gone) with a fresh one.
void RestoreProp(engine::World& world, std::string_view name);
