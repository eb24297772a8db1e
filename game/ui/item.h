#pragma once
// A piece of the heroine's equipment that the shop sells: its price, its name (also the stem of
// its preference key) and icon, and what it does to the heroine (Player.Instance) when put on
// and taken off. Effects add and subtract, so the items of several lists add up. Only the shop
// lists call these.

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Texture;
}

// A row's state, stored as an int under the item's name + "_status".
enum class UIItemStatus : int { Buy = 0, Purchased = 1, Equiped = 2 };

class Item : public engine::Component {
 public:
  int Price = 0;  // [Units: coins] [Limit: >= 0]
  std::string Name;
  std::shared_ptr<engine::Texture> icon;
  // The name shown while the game speaks Russian (empty: Name).
  std::string russianName;

  virtual void Equip() = 0;
  virtual void Disarm() = 0;
  // The row's description in the game's language ("Armor : 3").
  virtual std::string Description() = 0;

  // Name or russianName, as the game's language asks.
  const std::string& ShownName() const;
};
