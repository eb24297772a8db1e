// Clothing and hair: a material on her renderers and armour; some also speed or health.
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/characters/player.h"
#include "game/ui/item_effects.h"
#include "game/ui/item_text.h"
#include "game/ui/items.h"

namespace {

using Part = engine::Weak<engine::Object> Player::*;

// Each part is a pointer to a member of Player, so one loop serves shirt, skirt and hair. A part
// with no object or no mesh renderer is skipped and the rest still get the material.
void Wear(std::initializer_list<Part> parts, const std::shared_ptr<engine::Material>& material) {
  Player* player = Player::Instance();
  if (!player) return;
  for (Part part : parts) {
    engine::Object* o = (player->*part).get();
    if (auto* renderer = o ? o->get<engine::MeshRenderer>() : nullptr) renderer->material = material;
  }
}

}  // namespace

using namespace ItemEffects;

void ItemArmor::Equip() {
  Wear({&Player::shirt, &Player::skirt}, material);
  AddArmor(float(Armor));
}

// Only the armour is taken back; the material stays on the renderers until something else replaces
// it.
void ItemArmor::Disarm() { AddArmor(-float(Armor)); }

std::string ItemArmor::Description() { return ItemText::Armor(Armor); }

void ItemFastArmor::Equip() {
  Wear({&Player::shirt, &Player::skirt}, material);
  AddArmor(float(Armor));
  AddAttackSpeed(AttackSpeed);
}

void ItemFastArmor::Disarm() {
  // Equip's amounts are not remembered but read again from the fields, so Armor and AttackSpeed
  // must not change while the item is worn.
  AddArmor(-float(Armor));
  AddAttackSpeed(-AttackSpeed);
}

std::string ItemFastArmor::Description() {
  return ItemText::Armor(Armor) + ItemText::AttackSpeed(AttackSpeed);
}

void ItemHair::Equip() {
  Wear({&Player::hair}, material);
  AddArmor(float(Armor));
}

void ItemHair::Disarm() { AddArmor(-float(Armor)); }

std::string ItemHair::Description() { return ItemText::Armor(Armor); }

void ItemHpHair::Equip() {
  Wear({&Player::hair}, material);
  AddArmor(float(Armor));
  Player* player = Player::Instance();
  // Wear and AddArmor check for the heroine themselves; the direct uses below need this check.
  if (!player) return;
  player->SetMaxHealth(player->maxHealth + MaxHP);
  // This must follow SetMaxHealth, so that health is compared with the new maximum.
  if (player->health > player->maxHealth) player->SetHealth(player->maxHealth);
}

void ItemHpHair::Disarm() {
  AddArmor(-float(Armor));
  if (Player* player = Player::Instance()) player->SetMaxHealth(player->maxHealth - MaxHP);
}

std::string ItemHpHair::Description() {
  return ItemText::Armor(Armor) + ItemText::Health(MaxHP);
}
