/*
 * Swaps a named prop for a new instance of its template, and finds the material a mission
 * recolours, throwing when the lookup fails.
 */
#include "game/missions/scene_props.h"

#include <string>

#include "engine/core/data_error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

void RestoreProp(engine::World& world, std::string_view name) {
  if (engine::Object* old = world.find(name)) world.destroy(*old);
  world.instantiate("School/" + std::string(name));
}

engine::Material& PropMaterial(engine::Object& prop, int index) {
  engine::Object* holder = index == 0 ? &prop : prop.find("Material " + std::to_string(index));
  // A missing child passes on as a null renderer, so the one check below covers child, renderer
  // and material.
  auto* renderer = holder ? holder->get<engine::MeshRenderer>() : nullptr;
  if (!renderer || !renderer->material)
    throw engine::DataError(prop.name() + " has no material " + std::to_string(index));
  return *renderer->material;
}
