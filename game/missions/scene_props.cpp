#include "game/missions/scene_props.h"

#include <string>

#include "engine/scene/world.h"

void RestoreProp(engine::World& world, std::string_view name) {
  if (engine::Object* old = world.find(name)) world.destroy(*old);
  world.instantiate("School/" + std::string(name));
}
