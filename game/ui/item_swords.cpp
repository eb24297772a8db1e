// Swords: a model in her hand and damage.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/characters/player.h"
#include "game/ui/item_effects.h"
#include "game/ui/item_text.h"
#include "game/ui/items.h"

namespace {

// Makes the sword under her holder, keeping the template's own local placement.
engine::Object* Hold(engine::World& world, const std::string& swordTemplate) {
  Player* player = Player::Instance();
  engine::Object* hand = player ? player->rightHand.get() : nullptr;
  return hand ? &world.instantiate(swordTemplate, hand) : nullptr;
}

// Destroys whatever the holder holds, not only the sword an item made.
void DropAll(engine::World& world) {
  Player* player = Player::Instance();
  engine::Object* hand = player ? player->rightHand.get() : nullptr;
  if (!hand) return;
  for (const auto& child : hand->children()) world.destroy(*child);
}

}  // namespace

using namespace ItemEffects;

void ItemSword::Equip() {
  _sword = Hold(world(), swordTemplate);
  AddDamage(float(Damage));
}

void ItemSword::Disarm() {
  DropAll(world());
  AddDamage(-float(Damage));
}

std::string ItemSword::Description() { return ItemText::Damage(ItemText::Number(Damage)); }

void ItemFastSword::Equip() {
  _sword = Hold(world(), swordTemplate);
  AddDamage(Damage);
  AddAttackSpeed(AttackSpeed);
}

void ItemFastSword::Disarm() {
  DropAll(world());
  AddDamage(-Damage);
  AddAttackSpeed(-AttackSpeed);
}

std::string ItemFastSword::Description() {
  return ItemText::Damage(ItemText::Number(Damage)) + ItemText::AttackSpeed(AttackSpeed);
}
