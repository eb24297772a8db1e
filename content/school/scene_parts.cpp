/*
 * Supplies what the school's builders draw with: render materials made from the school's material
 * table, one unit mesh per shape, and static objects that stretch a unit mesh to fill a world box.
 */
#include "content/school/scene_parts.h"

#include <array>

#include "content/school/materials.h"
#include "engine/core/data_error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace content::school {

std::shared_ptr<engine::Material> MaterialSet::fresh(std::string_view name) {
  const std::optional<Material> m = find_material(name);
  // An unknown name stops the build with an error that names it.
  if (!m) throw engine::DataError("no school material " + std::string(name));
  // Any opacity below 1 counts as glass: blended, and drawn from both sides.
  const bool glass = m->opacity < 1;
  auto material = std::make_shared<engine::Material>(engine::Shading::kLit,
                                                      glass ? engine::BlendMode::kTransparent : engine::BlendMode::kOpaque);
  material->set_color("_Color", {m->colour, m->opacity});
  if (m->emission != glm::vec3(0)) material->set_color("_EmissionColor", {m->emission, 1});
  material->double_sided = glass;
  return material;
}

const std::shared_ptr<engine::Material>& MaterialSet::shared(std::string_view name) {
  auto it = made_.find(name);
  // The material is made before the entry goes in, so a name that throws leaves nothing behind.
  // Map entries do not move, so the returned reference survives later additions.
  if (it == made_.end()) it = made_.emplace(std::string(name), fresh(name)).first;
  return it->second;
}

std::shared_ptr<const engine::Mesh> unit_mesh(Shape shape) {
  // Built on the first call and indexed by Shape, so the order must follow that enum. Each mesh is
  // 1 across, which lets a scale equal a size in metres.
  static const std::array<std::shared_ptr<const engine::Mesh>, 3> meshes{
      std::make_shared<const engine::Mesh>(engine::make_box(engine::Vec3(1))),
      std::make_shared<const engine::Mesh>(engine::make_cylinder(0.5f, 1, 12)),
      std::make_shared<const engine::Mesh>(engine::make_sphere(0.5f, 10, 6)),
  };
  return meshes[static_cast<int>(shape)];
}

engine::Object& add_primitive(engine::World& world, engine::Object& parent, const Primitive& primitive,
                              const std::shared_ptr<engine::Material>& material) {
  engine::Object& piece = world.create(std::string(primitive.material), &parent);
  // The box is in world space but the scale is local, so the parent must be unscaled and
  // unrotated.
  piece.transform().set_position(primitive.box.centre());
  piece.transform().set_local_scale(primitive.box.size());
  auto& renderer = piece.add<engine::MeshRenderer>(unit_mesh(primitive.shape), material);
  renderer.is_static = true;
  return piece;
}

}  // namespace content::school
