#pragma once
// What the shop sells, as data its lists read: five swords, four outfits and five hair colours,
// each with a display name (also the stem of its preference key), a kind, a price and stats, and
// what it puts on the heroine:
//   swords   an object template "Swords/<name>" made under her sword holder ("Sword", below
//            Wrist_R), the blade along the holder's +z, grip at its origin;
//   outfits  a material for the renderers of her "Shirt" and "Skirt" (a tint of her uniform);
//   hair     a material for the renderer of her "Hair" that turns her pink into the item's colour.
// The first item of each list is her look as built: a fresh store equips it for free.
// Costs: the table is static; each template and material call builds a new one (a few hundred
// triangles for a sword), once when the shop sets up.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Material;
class Templates;
}  // namespace engine

namespace content::shop_items {

// The game's item classes: ItemSword, ItemFastSword, ItemArmor, ItemFastArmor, ItemHair, ItemHpHair.
enum class ItemKind { kSword, kFastSword, kArmor, kFastArmor, kHair, kHpHair };
enum class ShopList { kSwords, kOutfits, kHair };

struct ShopItem {
  std::string_view name;
  ItemKind kind;
  int price = 0;             // [Units: coins] [Limit: >= 0]
  float damage = 0;          // swords: added to her damage (ItemSword keeps it whole)
  int armor = 0;             // outfits and hair: added to her armour, which divides blows taken
  float attack_speed = 0;    // [Units: %] fast items: +20 adds 0.2 to her attack speed factor
  float max_hp = 0;          // hp hair: added to her maximum health
  std::uint32_t colour = 0;  // 0xRRGGBB: outfits the shirt's tint, hair the colour she shows
};

// Every item, list by list, each list in display order.
std::span<const ShopItem> shop_items();
ShopList list_of(ItemKind kind);

// The template path of a sword: "Swords/" + its name.
std::string sword_path(std::string_view name);
void register_swords(engine::Templates& templates);

// A new material for an outfit or a hair item (null for a sword).
std::shared_ptr<engine::Material> look_material(const ShopItem& item);

// The pink the heroine's hair is painted with, which hair materials recolour. [0xRRGGBB]
inline constexpr std::uint32_t kPaintedHair = 0xff6fae;

}  // namespace content::shop_items
