/*
 * Fills one world with the scenes, the cast and the school's prop templates, one call for each.
 */
#include "content/content.h"

#include "content/cast/cast.h"
#include "content/scenes/scenes.h"
#include "content/school/scene.h"
#include "engine/scene/world.h"

namespace content {

void register_all(engine::World& world) {
  register_scenes(world.scenes());
  cast::register_cast(world);
  school::register_prop_templates(world.templates());
}

}  // namespace content
