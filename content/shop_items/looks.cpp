// Outfit and hair materials. Her parts are painted by vertex and the shader multiplies the
// paint by "_Color", so an outfit tints her white shirt (and darkens the navy skirt and collar a
// little), and a hair colour is the wanted colour divided by her pink, channel by channel.
#include "content/shop_items/shop_items.h"
#include "engine/render/image.h"
#include "engine/render/material.h"

namespace content::shop_items {

std::shared_ptr<engine::Material> look_material(const ShopItem& item) {
  if (list_of(item.kind) == ShopList::kSwords) return nullptr;
  auto material = std::make_shared<engine::Material>();
  engine::Vec4 colour = engine::hex_color(item.colour);
  if (list_of(item.kind) == ShopList::kHair) colour /= engine::hex_color(kPaintedHair);
  material->set_color("_Color", colour);
  return material;
}

}  // namespace content::shop_items
