#include "content/school/scene_parts.h"
#include "content/school/solids.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace content::school {

namespace {

enum Group { kYard, kGroundFloor, kUpperFloor, kRoof, kGroupCount };
constexpr const char* kGroupNames[kGroupCount] = {"Yard", "Ground Floor", "Upper Floor", "Roof"};

Group group_of(const Solid& solid) {
  const float bottom = solid.primitive.box.min.y;
  if (solid.role == Role::Ground) return kYard;
  if (solid.role == Role::Roof && bottom >= kRoofY - 0.01f) return kRoof;
  return bottom >= kUpperSlabBottom - 0.01f ? kUpperFloor : kGroundFloor;
}

// Slabs would put every room in one shadow under the roof: only what stands up casts, so the
// sun falls in through the windows in patches between the walls' shadows.
bool casts_shadow(Role role) {
  return role == Role::Wall || role == Role::Railing || role == Role::Stairs || role == Role::Furniture;
}

}  // namespace

void build_static_meshes(engine::World& world, engine::Object& root, MaterialSet& materials) {
  engine::Object* groups[kGroupCount];
  for (int g = 0; g < kGroupCount; ++g) groups[g] = &world.create(kGroupNames[g], &root);
  for (const Solid& solid : solids()) {
    engine::Object& piece =
        add_primitive(world, *groups[group_of(solid)], solid.primitive, materials.shared(solid.primitive.material));
    piece.get<engine::MeshRenderer>()->cast_shadows = casts_shadow(solid.role);
  }
}

}  // namespace content::school
