#pragma once
// One shop list (swords, clothing or hair): a horizontal row per item, 200 units apart, made
// from the row template. At most one row is equipped; equipping another takes the first off.
// Creating the list puts its stored equipment on the heroine, or on a fresh store its first
// item (also when never bought), so the lists are created in her set-up, after her level gains
// (CreateAll). After the development wipe the list takes its item off and reads every row
// again, without the first-item rule.
//
// Costs: creating a list builds one row tree per item (a few dozen widgets each).

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "game/ui/item.h"
#include "game/ui/ui_item.h"

namespace engine {
class World;
}

class UIShop : public engine::Component {
 public:
  static constexpr float ROW_SPACING = 200;  // [Units: reference px]

  // Scene data.
  std::string name;                // for the log only
  std::string WindowItemTemplate;  // template path of one row
  std::vector<engine::Weak<Item>> items;

  // Makes the rows and puts the stored equipment on the heroine; once.
  void Create();
  // Creates every list of the scene not yet created, in scene order.
  static void CreateAll(engine::World& world);

  bool created() const { return !uiItems.empty(); }
  const std::vector<engine::Weak<UIItem>>& rows() const { return uiItems; }
  UIItem* equiped() const { return equipedItem.get(); }

 private:
  void InitFirstWeapon();
  void LoadPlayService();
  void EquipedItem(UIItem* row);

  engine::Weak<Item> item;
  engine::Weak<UIItem> equipedItem;
  std::vector<engine::Weak<UIItem>> uiItems;
  engine::Weak<engine::ui::Widget> windowItemWidget;
  engine::Weak<engine::Object> windowObject;
};
