#pragma once
// The pieces build_school is made of (scene.h): render materials by school material name,
// shared unit meshes for the shapes, and the builders of each kind of scene object.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/school/shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content::school {

// One render material per school material, shared by everything built with this set (so the
// static batches can merge them); fresh() makes one of the object's own.
class MaterialSet {
 public:
  const std::shared_ptr<engine::Material>& shared(std::string_view name);
  static std::shared_ptr<engine::Material> fresh(std::string_view name);

 private:
  std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> made_;
};

// The unit mesh of a shape (it fills the box from -0.5 to 0.5).
std::shared_ptr<const engine::Mesh> unit_mesh(Shape shape);
// An object under `parent` drawing `primitive` (world box) with its material.
engine::Object& add_primitive(engine::World& world, engine::Object& parent, const Primitive& primitive,
                              const std::shared_ptr<engine::Material>& material);

// Static meshes of the floors, walls, furniture, lamps and yard under four group objects.
void build_static_meshes(engine::World& world, engine::Object& root, MaterialSet& materials);
// The level colliders "Ground" and "Walls".
void build_level_colliders(engine::World& world, engine::Object& root);
void build_doors(engine::World& world, engine::Object& root, MaterialSet& materials);
void build_marks(engine::World& world, engine::Object& root);
void build_props(engine::World& world, engine::Object& root);
// What the renderer can see of the school from where the camera stands (after build_doors).
void build_cells(engine::Object& root);

}  // namespace content::school
