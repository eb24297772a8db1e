/*
 * SetColor writes the palette's colour for a grade into a material that is searched for once and
 * then remembered weakly.
 */
#include "game/characters/sword_effect.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/characters/color_palette.h"

engine::Material* SwordEffect::FindMaterial() {
  // Once the remembered material has expired, the search below runs again.
  if (auto kept = material.lock()) return kept.get();
  std::shared_ptr<engine::Material> found;
  if (auto* mesh = object().get_in_children<engine::MeshRenderer>())
    found = mesh->material;
  else if (auto* particles = object().get_in_children<engine::ParticleSystem>())
    found = particles->material;
  material = found;
  return found.get();
}

void SwordEffect::SetColor(int star) {
  engine::Material* tinted = FindMaterial();
  if (!tinted) return;
  const Color32 c = ColorPalette::CalculateColor(star);
  // Channels from 0 to 255 become 0 to 1: 51 gives 0.2.
  tinted->set_color("_TintColor", engine::Vec4(c.r, c.g, c.b, c.a) / 255.0f);
}
