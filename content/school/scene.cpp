/*
 * Puts the school together under one root object and gives the world its walk mesh. build_school
 * runs the builders of scene_parts.h in turn on the same root, and build_school_scene adds the
 * walk mesh and logs how long each half took. Cells and batching look up objects by name, so they
 * run after the builders that make those objects.
 */
#include "content/school/scene.h"

#include <chrono>

#include "content/school/scene_parts.h"
#include "engine/core/log.h"
#include "engine/nav/navigation_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sun.h"
#include "engine/scene/world.h"

namespace content::school {

namespace {

// Late afternoon from the south west: long warm light across the yard and in at the windows of
// the south corridors, a cool sky and a warm floor bounce for the shade.
void add_sun(engine::World& world, engine::Object& root) {
  engine::Object& object = world.create("Sun", &root);
  object.transform().set_local_euler_angles({38, 55, 0});
  auto& sun = object.add<engine::Sun>();
  sun.color = engine::hex_color(0xffdcaa);
  sun.intensity = 0.95f;
  sun.sky = engine::hex_color(0x8a9cc4);
  sun.ground = engine::hex_color(0x7a6450);
  sun.shadow_strength = 0.55f;
}

void batch(engine::World& world, engine::Object& root) {
  engine::RenderSystem* render = world.system<engine::RenderSystem>();
  if (!render) return;
  // The result of find is dereferenced as it is, so these names must stay the ones
  // build_static_meshes gives its groups.
  for (const char* group : {"Yard", "Ground Floor", "Upper Floor", "Roof"}) render->batch_static(*root.find(group));
}

}  // namespace

engine::Object& build_school(engine::World& world) {
  engine::Object& root = world.create("School");
  MaterialSet materials;
  build_static_meshes(world, root, materials);
  build_level_colliders(world, root);
  build_doors(world, root, materials);
  // Needs the doors: a door's portal is narrowed to its pane only if the door's object is already
  // under the root.
  build_cells(root);
  build_marks(world, root);
  build_props(world, root);
  add_sun(world, root);
  batch(world, root);
  return root;
}

engine::Object& build_school_scene(engine::World& world) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  const Clock::time_point start = Clock::now();
  engine::Object& root = build_school(world);
  const Clock::time_point built = Clock::now();
  auto* navigation = world.system<engine::NavigationSystem>();
  // Without a NavigationSystem the school still stands, but no walk mesh is loaded and nothing is
  // logged.
  if (!navigation) return root;
  navigation->set_walk_mesh(load_walk_mesh(walk_mesh_cache()));
  const bool cached = navigation->walk_mesh()->origin() == engine::WalkMesh::Origin::kLoadedFromCache;
  engine::log_info("school built in ", ms(built - start), " ms; walk mesh ", cached ? "loaded" : "baked", " in ",
                   ms(Clock::now() - built), " ms");
  return root;
}

}  // namespace content::school
