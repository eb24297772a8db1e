/*
 * Checks the shop's item table and the swords and materials made from it. Two tests read the table
 * alone, for the order, prices and stats of its rows. The others build the heroine in a fresh
 * world and try the items of one list on her. Outfits and hair work by tint: the painted vertex
 * colour times the material's colour is what shows, so the tests multiply the two and compare the
 * result with the item's colour.
 */
#include "content/shop_items/shop_items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/heroine/heroine.h"
#include "engine/anim/animation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player.h"
#include "tests/support/test_world.h"

namespace {

using content::shop_items::ItemKind;
using content::shop_items::ShopItem;
using content::shop_items::ShopList;
using content::shop_items::shop_items;

struct ShopItems : ::testing::Test {
  // Systems first: they must outlive the world.
  engine::PhysicsWorld physics;
  engine::AnimationSystem animation;
  test::TestWorld t;
  Player* player = nullptr;

  void SetUp() override {
    // Both systems join before the heroine is built, so her components are enabled in a world that
    // already has them. The swords are registered here too, because the sword test instantiates
    // them by path.
    t.world.add_system(physics);
    t.world.add_system(animation);
    content::shop_items::register_swords(t.world.templates());
    player = &content::heroine::build_heroine(t.world);
  }

  // Neither step is checked for null, so the part must be alive and carry a renderer.
  engine::MeshRenderer& renderer(const engine::Weak<engine::Object>& part) {
    return *part.get()->get<engine::MeshRenderer>();
  }
};

// A vertex's paint: RGBA bytes, red lowest.
engine::Vec4 unpacked(std::uint32_t rgba) {
  // For example 0xff336699 gives red 0x99, green 0x66, blue 0x33 and alpha 0xff, which is (0.6,
  // 0.4, 0.2, 1). Alpha needs no mask, as the shift leaves only its eight bits.
  return engine::Vec4(rgba & 0xff, (rgba >> 8) & 0xff, (rgba >> 16) & 0xff, rgba >> 24) / 255.0f;
}

// The colour a vertex of `paint` shows under `material`, as the shader multiplies them.
engine::Vec3 shown(engine::Vec4 paint, const engine::Material& material) {
  return engine::Vec3(paint * material.get_color("_Color"));
}

void expect_near(engine::Vec3 a, engine::Vec3 b) {
  // One step of a colour byte is 1/255, about 0.0039, so a channel that is off by a single step
  // already fails.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-3f) << "channel " << i;
}

TEST(ShopItemTable, HasUniqueNamesAndFreeFirstItemsAndRisingPricesPerList) {
  std::set<std::string_view> names;
  std::set<ShopList> seen;
  int last_price = -1;
  ShopList list = ShopList::kSwords;
  for (const ShopItem& item : shop_items()) {
    EXPECT_TRUE(names.insert(item.name).second) << item.name;
    const ShopList now = content::shop_items::list_of(item.kind);
    // The first row of a list must be free and restarts the price run. Each later row must belong
    // to the same list as the row before it and cost more. Rows of swords, hair, swords fail at
    // the third, whose list was seen before but is not the last one; prices 0, 100, 100 fail at
    // the third too.
    if (seen.insert(now).second) {
      EXPECT_EQ(item.price, 0) << item.name << " opens its list and is equipped on a fresh store";
      last_price = 0;
    } else {
      EXPECT_EQ(now, list) << item.name << ": a list's items stand together";
      EXPECT_GT(item.price, last_price) << item.name;
      last_price = item.price;
    }
    list = now;
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(ShopItemTable, GivesEachKindOnlyTheStatsItsItemClassHas) {
  for (const ShopItem& item : shop_items()) {
    const bool sword = content::shop_items::list_of(item.kind) == ShopList::kSwords;
    const bool fast = item.kind == ItemKind::kFastSword || item.kind == ItemKind::kFastArmor;
    // Comparing two bools checks both directions: a sword without damage fails, and so does damage
    // on anything else.
    EXPECT_EQ(sword, item.damage > 0) << item.name;
    // An item that is not a sword needs armor or a colour, but either one is enough here.
    EXPECT_EQ(sword, item.armor == 0 && item.colour == 0) << item.name;
    EXPECT_EQ(fast, item.attack_speed > 0) << item.name;
    EXPECT_EQ(item.kind == ItemKind::kHpHair, item.max_hp > 0) << item.name;
    if (item.kind == ItemKind::kSword) {
      // The cast drops any fraction, so a damage of 12.5 becomes 12 and fails. Fast swords are not
      // held to this.
      EXPECT_EQ(item.damage, static_cast<int>(item.damage)) << item.name << ": ItemSword keeps whole damage";
    }
  }
}

TEST_F(ShopItems, EverySwordIsBuiltUnderTheSwordHolderWhereItWasPlaced) {
  engine::Object& holder = *player->rightHand.get();
  for (const ShopItem& item : shop_items()) {
    if (content::shop_items::list_of(item.kind) != ShopList::kSwords) continue;
    // Nothing takes the sword away again, so the holder gathers one more with each pass.
    engine::Object& sword = t.world.instantiate(content::shop_items::sword_path(item.name), &holder);
    EXPECT_EQ(sword.parent(), &holder) << item.name;
    EXPECT_EQ(sword.transform().local_position(), engine::Vec3(0)) << item.name;
    const auto* drawn = sword.get<engine::MeshRenderer>();
    ASSERT_NE(drawn, nullptr) << item.name;
    // Grip at the holder, blade reaching forward along +z like her own.
    EXPECT_LT(drawn->mesh->bounds().min.z, 0) << item.name;
    EXPECT_GT(drawn->mesh->bounds().max.z, 0.5f) << item.name;
    EXPECT_EQ(content::shop_items::look_material(item), nullptr) << item.name;
  }
}

TEST_F(ShopItems, EveryOutfitTintsHerShirtAndSkirtWithItsOwnMaterial) {
  for (const ShopItem& item : shop_items()) {
    if (content::shop_items::list_of(item.kind) != ShopList::kOutfits) continue;
    auto material = content::shop_items::look_material(item);
    ASSERT_NE(material, nullptr) << item.name;
    for (auto* part : {&player->shirt, &player->skirt}) {
      engine::MeshRenderer& r = renderer(*part);
      // From the second outfit on, the part still wears the one before, so this also catches two
      // neighbouring outfits that share a material.
      ASSERT_NE(r.material, material) << item.name;
      r.material = material;  // what the item's Equip does
      EXPECT_EQ(r.material.get(), material.get());
    }
    // Her shirt is painted white, so it shows the outfit's colour.
    expect_near(shown(engine::Vec4(1), *material), engine::Vec3(engine::hex_color(item.colour)));
  }
}

TEST_F(ShopItems, EveryHairItemTurnsHerPaintedHairIntoItsColour) {
  engine::MeshRenderer& hair = renderer(player->hair);
  // The first vertex stands for the whole mesh, so the hair is taken to be painted in one colour.
  const engine::Vec4 painted = unpacked(hair.mesh->vertices.front().color);
  expect_near(engine::Vec3(painted), engine::Vec3(engine::hex_color(content::shop_items::kPaintedHair)));
  for (const ShopItem& item : shop_items()) {
    if (content::shop_items::list_of(item.kind) != ShopList::kHair) continue;
    auto material = content::shop_items::look_material(item);
    ASSERT_NE(material, nullptr) << item.name;
    ASSERT_NE(hair.material, material) << item.name;
    hair.material = material;
    // The tint has to make up for the paint: where a channel is painted 0.8 and the item wants
    // 0.4, the material must hold 0.5. A channel painted 0 would stay 0 under any tint.
    expect_near(shown(painted, *hair.material), engine::Vec3(engine::hex_color(item.colour)));
  }
}

}  // namespace
