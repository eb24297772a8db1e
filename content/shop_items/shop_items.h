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
// triangles for a sword), once when the shop sets up; an icon is about 10,000 pixels painted.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace engine {
class Material;
class Object;
class Templates;
class World;
}  // namespace engine

class Item;

namespace content::shop_items {

// The game's item classes: ItemSword, ItemFastSword, ItemArmor, ItemFastArmor, ItemHair, ItemHpHair.
enum class ItemKind { kSword, kFastSword, kArmor, kFastArmor, kHair, kHpHair };
enum class ShopList { kSwords, kOutfits, kHair };

struct ShopItem {
  std::string_view name;     // English, and the stem of the item's preference key
  std::string_view russian;  // the name shown in Russian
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

// The item's picture for its shop row, kIconSize square on transparent: the sword itself, the
// uniform in the outfit's tint, a head with the hair colour.
inline constexpr int kIconSize = 96;  // [Units: px]
engine::Image item_icon(const ShopItem& item);
engine::Image sword_icon(std::string_view name);

// The items of `list` as the game's Item components, each on its own object below `holder`
// (named as the item), with its price, names, icon, material or sword template; the swords'
// templates must be registered.
std::vector<Item*> add_items(engine::World& world, engine::Object& holder, ShopList list);

// The pink the heroine's hair is painted with, which hair materials recolour. [0xRRGGBB]
inline constexpr std::uint32_t kPaintedHair = 0xff6fae;

}  // namespace content::shop_items
