#pragma once
// The six kinds of shop item. Swords are made from their template under the heroine's sword
// holder (rightHand), keeping the template's local placement, and add to her damage; taking one
// off destroys everything the holder holds. Clothing puts its material on her shirt and skirt,
// hair on her hair; both add to her armour. Fast items also add AttackSpeed / 100 to her attack
// speed factor; hp hair raises her maximum health (and caps her health under it when put on,
// leaving it alone when taken off).

#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "game/ui/item.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

class ItemArmor : public Item {
 public:
  int Armor = 0;
  std::shared_ptr<engine::Material> material;

  void Equip() override;
  void Disarm() override;
  std::string Description() override;
};

class ItemFastArmor : public Item {
 public:
  float AttackSpeed = 0;  // [Units: %]
  int Armor = 0;
  std::shared_ptr<engine::Material> material;

  void Equip() override;
  void Disarm() override;
  std::string Description() override;
};

class ItemFastSword : public Item {
 public:
  float AttackSpeed = 0;  // [Units: %]
  float Damage = 0;
  std::string swordTemplate;  // template path of the sword model

  void Equip() override;
  void Disarm() override;
  std::string Description() override;

 private:
  engine::Weak<engine::Object> _sword;  // the sword model Equip made
};

class ItemHair : public Item {
 public:
  int Armor = 0;
  std::shared_ptr<engine::Material> material;

  void Equip() override;
  void Disarm() override;
  std::string Description() override;
};

class ItemHpHair : public Item {
 public:
  int Armor = 0;
  float MaxHP = 0;
  std::shared_ptr<engine::Material> material;

  void Equip() override;
  void Disarm() override;
  std::string Description() override;
};

class ItemSword : public Item {
 public:
  int Damage = 0;
  std::string swordTemplate;  // template path of the sword model

  void Equip() override;
  void Disarm() override;
  std::string Description() override;

 private:
  engine::Weak<engine::Object> _sword;  // the sword model Equip made
};
