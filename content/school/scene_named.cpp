/*
 * Creates the objects that are found by name: doors, marks and props, and a template for each
 * prop. The scene and the templates both go through build_prop, so a prop put back is made the
 * same way as the first one. Parts are merged into one mesh per material, which keeps a prop or a
 * piece of furniture to one renderer for each material it uses.
 */
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "content/school/doors.h"
#include "content/school/marks.h"
#include "content/school/props.h"
#include "content/school/scene.h"
#include "content/school/scene_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/missions/door_controller.h"

namespace content::school {

namespace {

// The parts of one material merged into a mesh in the frame the parts are given in.
std::shared_ptr<const engine::Mesh> parts_mesh(std::span<const Part> parts, std::string_view material) {
  auto mesh = std::make_shared<engine::Mesh>();
  for (const Part& p : parts) {
    if (p.material != material) continue;
    // Scales first, then moves, so the centre is not scaled. With centre x 2 and size 0.5, the
    // unit mesh's edge at 0.5 lands at 2.25; the other order would give 1.25.
    const engine::Mat4 place = glm::scale(glm::translate(engine::Mat4(1), p.centre), p.size);
    engine::append(*mesh, *unit_mesh(p.shape), place);
  }
  mesh->changed();
  return mesh;
}

// The materials of a furniture kind in order of first use, as a prop's are.
std::vector<std::string_view> materials_of(const FurnitureKind& kind) {
  // A blank Prop carries the parts to prop_materials, so this works only while that function reads
  // nothing else of the prop.
  Prop as_prop{};
  as_prop.parts = kind.parts;
  return prop_materials(as_prop);
}

// Material 0 on `holder` itself, material i on its child "Material i" (see scene.h).
void add_part_renderers(engine::World& world, engine::Object& holder, std::span<const Part> parts,
                        const std::vector<std::string_view>& names, bool own_materials, MaterialSet* shared) {
  // A part whose material is missing from `names` is not drawn, and with no names the holder gets
  // no renderer.
  for (std::size_t i = 0; i < names.size(); ++i) {
    engine::Object& at = i == 0 ? holder : world.create("Material " + std::to_string(i), &holder);
    // `shared` is read only when own_materials is false, so it may be null otherwise.
    auto material = own_materials ? MaterialSet::fresh(names[i]) : shared->shared(names[i]);
    at.add<engine::MeshRenderer>(parts_mesh(parts, names[i]), std::move(material));
  }
}

Box parts_bounds(std::span<const Part> parts) {
  // Starts inside out so that the first part replaces both corners. Parts at x 0 (size 2) and x 3
  // (size 1) give -1 to 3.5; no parts leave the box inside out, so callers check for that first.
  Box b{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (const Part& p : parts) {
    b.min = glm::min(b.min, p.centre - p.size * 0.5f);
    b.max = glm::max(b.max, p.centre + p.size * 0.5f);
  }
  return b;
}

}  // namespace

void build_doors(engine::World& world, engine::Object& root, MaterialSet& materials) {
  for (const Door& door : doors()) {
    engine::Object& object = world.create(std::string(door.name), &root);
    object.set_layer(engine::kLayerWalls);
    // The door starts shut; its controller gets the open position below as the place to go to.
    object.transform().set_local_position(closed_position(door));
    const glm::vec3 size = leaf_size(door);
    object.add<engine::BoxCollider>(size);
    object.add<DoorController>().to = open_position(door);
    engine::Object& leaf = world.create("Leaf", &object);
    // The size is set on this child and not on the door object, where it would also stretch the
    // pane and the collider.
    leaf.transform().set_local_scale(size);
    leaf.add<engine::MeshRenderer>(unit_mesh(Shape::Box), materials.shared("door"));
    // A window in the upper half, as classroom doors have, on both faces of the leaf.
    engine::Object& pane = world.create("Pane", &object);
    // Measured from the middle of the leaf. For a leaf 2 m high the pane is centred 0.44 m up and
    // is 0.6 m high, so it reaches from 0.14 to 0.74 m, under the top edge at 1 m.
    pane.transform().set_local_position({0, size.y * 0.22f, 0});
    // The thinner side is then replaced by the leaf's full thickness plus 0.02, so the glass
    // stands out 1 cm on each face; at 0.6 of the thickness it would be hidden inside the leaf.
    glm::vec3 pane_size = size * glm::vec3(0.6f, 0.3f, 0.6f);
    (size.x < size.z ? pane_size.x : pane_size.z) = std::min(size.x, size.z) + 0.02f;
    pane.transform().set_local_scale(pane_size);
    pane.add<engine::MeshRenderer>(unit_mesh(Shape::Box), materials.shared("glass")).cast_shadows = false;
  }
}

void build_marks(engine::World& world, engine::Object& root) {
  for (const Mark& mark : marks()) {
    engine::Object& object = world.create(std::string(mark.name), &root);
    object.transform().set_local_position(mark.position);
    object.transform().set_local_euler_angles(rotation_degrees(mark));
  }
}

namespace {

// One named prop under `parent` (null: a root), its pieces sharing their materials.
engine::Object& build_prop(engine::World& world, engine::Object* parent, const Prop& prop) {
  engine::Object& object = world.create(std::string(prop.name), parent);
  object.set_layer(engine::kLayerObjects);
  object.transform().set_local_position(prop.position);
  object.transform().set_local_euler_angles({0, prop.yaw, 0});
  // The prop's own parts get fresh materials, so changing the look of one prop leaves the others
  // alone.
  if (!prop.parts.empty()) add_part_renderers(world, object, prop.parts, prop_materials(prop), true, nullptr);
  // The collider covers the prop's own parts only; its children add nothing to it.
  if (prop.blocks && !prop.parts.empty()) {
    const Box b = parts_bounds(prop.parts);
    object.add<engine::BoxCollider>(b.size(), b.centre());
  }
  // One set per call: the pieces of this prop share materials with each other but not with another
  // prop.
  MaterialSet pieces;
  for (const PropChild& child : prop.children) {
    engine::Object& piece = world.create(std::string(child.name), &object);
    piece.set_layer(engine::kLayerObjects);
    piece.transform().set_local_position(child.local);
    piece.transform().set_local_euler_angles({0, child.yaw, 0});
    const FurnitureKind& kind = furniture_kind(child.kind);
    add_part_renderers(world, piece, kind.parts, materials_of(kind), false, &pieces);
  }
  return object;
}

}  // namespace

void build_props(engine::World& world, engine::Object& root) {
  for (const Prop& prop : props()) build_prop(world, &root, prop);
}

void register_prop_templates(engine::Templates& templates) {
  // The template keeps a reference to the table's entry, so the storage behind props() must
  // outlive the templates.
  for (const Prop& prop : props()) {
    // Without a parent it goes back under the school's root, where the scene had it.
    templates.add("School/" + std::string(prop.name),
                  [&prop](engine::World& world, engine::Object* parent) -> engine::Object& {
                    // The root is looked up when the template is used, so templates can be
                    // registered before the school is built.
                    return build_prop(world, parent ? parent : world.find("School"), prop);
                  });
  }
}

}  // namespace content::school
