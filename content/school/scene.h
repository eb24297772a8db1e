#pragma once
// The school as a scene: builds the data of school.h into scene objects and the walk mesh.
//
//   "School"                      the root, at the origin unrotated (door `to`s are world points)
//     "Yard", "Ground Floor", "Upper Floor", "Roof"
//                                 static meshes (is_static), one object per primitive with a
//                                 shared unit mesh; batched per material and cell when the
//                                 world has a RenderSystem
//     "Ground", "Walls"           MeshColliders of the level on the layers of those names
//     doors, marks, props         named objects (doors.h, marks.h, props.h)
//     "Sun"                       the light: a late-afternoon sun through the windows
//
// A door is a sliding leaf with a BoxCollider on "Walls"; the game adds its controller with the
// door's open position (open_position in doors.h). A prop's first material is on the renderer
// of the prop's own object, material i on its child "Material i".
//
// Costs: building takes a few tens of milliseconds (several thousand objects); the walk mesh
// bakes in about a second and loads from the cache in a few milliseconds.

#include <filesystem>
#include <memory>

#include "engine/nav/walk_geometry.h"
#include "engine/nav/walk_mesh.h"

namespace engine {
class Object;
class Templates;
class World;
}  // namespace engine

namespace content::school {

// Builds every scene object of the school under a new root "School".
engine::Object& build_school(engine::World& world);

// Each named prop (props.h) also as the template "School/" + its name, built as the scene first
// has it, under the root "School" when no parent is given: a mission puts a prop back with it.
void register_prop_templates(engine::Templates& templates);

// The bake input of the whole school, every gate closed.
engine::WalkMeshInput walk_mesh_input();
// Loads the school's walk mesh from `cache_folder` (file "school.walkmesh") or the shipped bake,
// baking and writing it when both are missing or stale; an empty folder bakes without a cache.
std::unique_ptr<engine::WalkMesh> load_walk_mesh(const std::filesystem::path& cache_folder);

// Where the game scene keeps the baked walk mesh; empty (the default) bakes on every load.
void set_walk_mesh_cache(std::filesystem::path folder);
const std::filesystem::path& walk_mesh_cache();
// Where a bake made with the program lies (only read), for load_walk_mesh to use when the cache
// has none that fits: a first start then needs no bake. Empty (the default): none.
void set_shipped_walk_mesh(std::filesystem::path folder);

// The school in the game scene: build_school, and the walk mesh handed to the world's
// NavigationSystem when it has one.
engine::Object& build_school_scene(engine::World& world);

}  // namespace content::school
