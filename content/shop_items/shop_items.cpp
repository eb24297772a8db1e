#include "content/shop_items/shop_items.h"

#include <array>

namespace content::shop_items {
namespace {

using K = ItemKind;

// Prices follow the coins a pass pays: a kill pays about 130 × the mission number, so the
// second item of a list is bought after a mission or two, the last one near the end of the
// first pass. Stats stay small beside her own (damage 4, armour 10, health 100): the best sword
// more than doubles her damage, the best outfit nearly halves the blows she takes.
constexpr std::array kItems{
    ShopItem{.name = "School Sword", .russian = "Школьный меч", .kind = K::kSword, .damage = 1},
    ShopItem{.name = "Sakura Katana", .russian = "Катана Сакура", .kind = K::kSword, .price = 2000, .damage = 3},
    ShopItem{.name = "Moonlight Saber", .russian = "Лунная сабля", .kind = K::kFastSword, .price = 6000, .damage = 4,
             .attack_speed = 15},
    ShopItem{.name = "Candy Cleaver", .russian = "Конфетный тесак", .kind = K::kSword, .price = 15000, .damage = 7},
    ShopItem{.name = "Starfall Blade", .russian = "Звездопад", .kind = K::kFastSword, .price = 40000, .damage = 10,
             .attack_speed = 25},

    ShopItem{.name = "Sailor Uniform", .russian = "Матроска", .kind = K::kArmor, .colour = 0xffffff},
    ShopItem{.name = "Blossom Uniform", .russian = "Вишнёвая форма", .kind = K::kArmor, .price = 1500, .armor = 3,
             .colour = 0xffc2d6},
    ShopItem{.name = "Mint Sports Kit", .russian = "Мятная спортивка", .kind = K::kFastArmor, .price = 5000, .armor = 4,
             .attack_speed = 10, .colour = 0xaef0d2},
    ShopItem{.name = "Midnight Guardian", .russian = "Полночный страж", .kind = K::kFastArmor, .price = 20000, .armor = 8,
             .attack_speed = 15, .colour = 0x8f86e8},

    ShopItem{.name = "Strawberry Pink", .russian = "Розовая клубника", .kind = K::kHair, .colour = kPaintedHair},
    ShopItem{.name = "Honey Blonde", .russian = "Медовый блонд", .kind = K::kHair, .price = 800, .armor = 1, .colour = 0xffd36b},
    ShopItem{.name = "Ocean Blue", .russian = "Океанский синий", .kind = K::kHair, .price = 2500, .armor = 2, .colour = 0x5fa8ff},
    ShopItem{.name = "Mint Green", .russian = "Мятный зелёный", .kind = K::kHpHair, .price = 8000, .armor = 2, .max_hp = 25,
             .colour = 0x6fe0b0},
    ShopItem{.name = "Silver Star", .russian = "Серебряная звезда", .kind = K::kHpHair, .price = 25000, .armor = 3, .max_hp = 50,
             .colour = 0xe8ecf8},
};

}  // namespace

std::span<const ShopItem> shop_items() { return kItems; }

ShopList list_of(ItemKind kind) {
  switch (kind) {
    case K::kSword:
    case K::kFastSword: return ShopList::kSwords;
    case K::kArmor:
    case K::kFastArmor: return ShopList::kOutfits;
    case K::kHair:
    case K::kHpHair: return ShopList::kHair;
  }
  return ShopList::kSwords;
}

std::string sword_path(std::string_view name) { return "Swords/" + std::string(name); }

}  // namespace content::shop_items
