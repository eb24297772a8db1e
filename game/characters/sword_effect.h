#pragma once
// Tints a sword effect by grade (ColorPalette): the "_TintColor" of the material of the first
// mesh renderer or particle system on its object or below it, found on first use.

#include "engine/core/lifetime.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class SwordEffect final : public engine::Component {
 public:
  void SetColor(int star);

 private:
  engine::Material* FindMaterial();
  std::weak_ptr<engine::Material> material;
};
