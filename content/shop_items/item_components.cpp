// The shop's data made into the game's item components.
#include <memory>

#include "content/shop_items/shop_items.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/items.h"

namespace content::shop_items {
namespace {

// The kind's own fields; the base fields are set by the caller.
Item& Make(engine::Object& at, const ShopItem& data) {
  // Each case adds one component to `at` and returns it as its Item base, so add_items can fill
  // the shared fields without knowing the kind.
  switch (data.kind) {
    case ItemKind::kSword: {
      auto& item = at.add<ItemSword>();
      // The cast drops any fraction: 2.5 would become 2.
      item.Damage = static_cast<int>(data.damage);
      item.swordTemplate = sword_path(data.name);
      return item;
    }
    case ItemKind::kFastSword: {
      auto& item = at.add<ItemFastSword>();
      item.AttackSpeed = data.attack_speed;
      item.Damage = data.damage;
      item.swordTemplate = sword_path(data.name);
      return item;
    }
    case ItemKind::kArmor: {
      auto& item = at.add<ItemArmor>();
      item.Armor = data.armor;
      item.material = look_material(data);
      return item;
    }
    case ItemKind::kFastArmor: {
      auto& item = at.add<ItemFastArmor>();
      item.AttackSpeed = data.attack_speed;
      item.Armor = data.armor;
      item.material = look_material(data);
      return item;
    }
    case ItemKind::kHair: {
      auto& item = at.add<ItemHair>();
      item.Armor = data.armor;
      item.material = look_material(data);
      return item;
    }
    // Handled after the switch so that every path returns a reference. A new kind without a case
    // of its own would also end up there as an ItemHpHair.
    case ItemKind::kHpHair: break;
  }
  auto& item = at.add<ItemHpHair>();
  item.Armor = data.armor;
  item.MaxHP = data.max_hp;
  item.material = look_material(data);
  return item;
}

}  // namespace

// The result keeps the order of the table, so the list's first item, the one a fresh store equips,
// comes first. The pointers refer to components held by the new objects below `holder` and do not
// own them. Each call creates new objects and paints new icons, so a second call for a list adds a
// second set.
std::vector<Item*> add_items(engine::World& world, engine::Object& holder, ShopList list) {
  std::vector<Item*> made;
  for (const ShopItem& data : shop_items()) {
    if (list_of(data.kind) != list) continue;
    Item& item = Make(world.create(std::string(data.name), &holder), data);
    item.Price = data.price;
    item.Name = data.name;
    item.russianName = data.russian;
    item.icon = std::make_shared<engine::Texture>(item_icon(data));
    made.push_back(&item);
  }
  return made;
}

}  // namespace content::shop_items
