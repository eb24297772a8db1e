#pragma once
// Draws a mesh with a material at its object's pose. Meshes are usually shared; materials are
// shared or owned per renderer as the content chooses (an effect that changes "_Amount" on one
// character's materials needs them to be its own).

#include <memory>

#include "engine/render/drawn_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public DrawnComponent {
 public:
  MeshRenderer(std::shared_ptr<const Mesh> mesh_, std::shared_ptr<Material> material_)
      : DrawnComponent(DrawnKind::kMeshRenderer), mesh(std::move(mesh_)), material(std::move(material_)) {}

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  bool cast_shadows = true;
  // [Limit: 0 to 1] Below 1 the mesh is drawn blended, see-through, whatever its material.
  float opacity = 1;
  // A coarser copy drawn instead of `mesh` where the part looks smaller on screen than
  // RenderSystem::kCoarseBelowPixels: a software rasteriser pays for every triangle, and a
  // triangle a few pixels wide shows nothing the coarse copy does not.
  std::shared_ptr<const Mesh> coarse_mesh;
  // What is drawn into the sun's shadow map instead of `mesh` (null: the coarse copy if there is
  // one, else mesh itself); a soft shadow hides the difference.
  std::shared_ptr<const Mesh> shadow_mesh;
  const Mesh& shadow_caster() const { return shadow_mesh ? *shadow_mesh : coarse_mesh ? *coarse_mesh : *mesh; }
  // Never moves: RenderSystem::batch_static may merge it with its neighbours.
  bool is_static = false;
  // Not zero: every face is turned from a sun travelling this way (a static batch's part), so
  // while the sun does, nothing here needs a shadow lookup.
  Vec3 turned_from_sun{0};
};

}  // namespace engine
