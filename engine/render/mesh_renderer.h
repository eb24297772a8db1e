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
  // A coarser stand-in drawn into the sun's shadow map instead of `mesh` (null: mesh itself); a
  // soft shadow hides the difference and the shadow pass costs as many triangles as it draws.
  std::shared_ptr<const Mesh> shadow_mesh;
  // Never moves: RenderSystem::batch_static may merge it with its neighbours.
  bool is_static = false;
};

}  // namespace engine
