/*
 * Routes named properties to storage: names the shaders read go to fields of surface_, the rest to
 * a list whose entries are created when first set. Setters and getters test the fields first and
 * fall back to the list, so both must agree on which names are fields. Reads never add an entry.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {
namespace {

// has() reports these as present even when never set; a name given a field of its own belongs here
// too.
constexpr std::string_view kShaderNames[] = {"_Color",  "_MainTex",     "_EmissionColor", "_TintColor",
                                             "_Amount", "_StartAmount", "_ColorAnimate"};

}  // namespace

Vec4* Material::shader_color(std::string_view name) {
  if (name == "_Color") return &surface_.color;
  if (name == "_EmissionColor") return &surface_.emission;
  if (name == "_TintColor") return &surface_.tint;
  if (name == "_ColorAnimate") return &surface_.edge_color;
  return nullptr;
}

// The reference holds only until another new name is added, which can move the list's storage. An
// entry carries both a value and a texture, and setting one leaves the other.
Material::Other& Material::other(std::string_view name) {
  for (Other& o : others_)
    if (o.name == name) return o;
  return others_.emplace_back(Other{std::string(name), Vec4(0), nullptr});
}

const Material::Other* Material::find_other(std::string_view name) const {
  for (const Other& o : others_)
    if (o.name == name) return &o;
  return nullptr;
}

// A float given to a colour fills all four channels, alpha included: 0.5 on "_Color" stores (0.5,
// 0.5, 0.5, 0.5). In a list entry it fills x and zeroes the rest.
void Material::set_float(std::string_view name, float value) {
  if (name == "_Amount") surface_.amount = value;
  else if (name == "_StartAmount") surface_.start_amount = value;
  else if (Vec4* color = shader_color(name)) *color = Vec4(value);
  else other(name).value = Vec4(value, 0, 0, 0);
}

void Material::set_color(std::string_view name, Vec4 value) {
  if (Vec4* color = shader_color(name)) *color = value;
  else if (name == "_Amount" || name == "_StartAmount") set_float(name, value.x);
  else other(name).value = value;
}

void Material::set_texture(std::string_view name, std::shared_ptr<Texture> texture) {
  if (name == "_MainTex") surface_.main_texture = std::move(texture);
  else other(name).texture = std::move(texture);
}

float Material::get_float(std::string_view name) const {
  if (name == "_Amount") return surface_.amount;
  if (name == "_StartAmount") return surface_.start_amount;
  return get_color(name).x;
}

Vec4 Material::get_color(std::string_view name) const {
  if (Vec4* color = const_cast<Material*>(this)->shader_color(name)) return *color;
  if (name == "_Amount") return Vec4(surface_.amount, 0, 0, 0);
  if (name == "_StartAmount") return Vec4(surface_.start_amount, 0, 0, 0);
  const Other* o = find_other(name);
  return o ? o->value : Vec4(0);
}

std::shared_ptr<Texture> Material::get_texture(std::string_view name) const {
  if (name == "_MainTex") return surface_.main_texture;
  const Other* o = find_other(name);
  return o ? o->texture : nullptr;
}

bool Material::has(std::string_view name) const {
  return std::find(std::begin(kShaderNames), std::end(kShaderNames), name) != std::end(kShaderNames) ||
         find_other(name) != nullptr;
}

}  // namespace engine
