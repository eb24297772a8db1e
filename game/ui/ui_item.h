#pragma once
// One row of a shop list: the item's icon, name and description, and either its buy button
// (with the price in the short coin form) or its equip button ("EQUIP", or "EQUIPED" disabled on
// a green row). The row's state is stored under the item's name + "_status"; a stored value
// other than 0, 1 or 2 reads like Purchased. A purchase the balance does not cover opens the
// not-enough-coins window with the coins missing (price - balance).
//
// Needs below its object (the row template): "Row" (sprite), "Row/Icon" (texture widget),
// "Row/Name" and "Row/Description" (labels), "Row/Buy" and "Row/Equip" (buttons with a "Label"
// child, the equip button with a second tinted widget).

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ui/item.h"

class UIItem : public engine::Component {
 public:
  // Raised after a paid purchase, and when the row is to be equipped (before it is stored).
  engine::Event<UIItem*> OnBuy;
  engine::Event<UIItem*> OnEquip;

  static constexpr engine::Vec4 EQUIPED_COLOUR{0.14f, 1, 0, 1};

  UIItemStatus status() const { return _status; }
  Item* item() const { return _item.get(); }

  void Init(Item& shown);
  // Reads the stored status and paints the row.
  void UpdateStatusFromPref();
  UIItemStatus GetPrefsItemStatus() const;
  void SetItemStatus(UIItemStatus status, bool prefSave);
  void Paint();
  void Buy();
  void Equip();
  const std::string& GetName() const;
  // Puts the name, description and button captions in the game's language.
  void ShowTexts();
  // The button that answers now: buy, or equip unless the row is equipped (null then).
  engine::ui::Button* ActiveButton() const;

  void on_create() override;

 private:
  engine::Weak<engine::ui::Label> text, buyLabel, equipLabel, description;
  engine::Weak<engine::ui::Button> buy, equip;
  engine::Weak<engine::ui::Sprite> row;
  engine::Weak<engine::ui::TextureWidget> icon;
  UIItemStatus _status = UIItemStatus::Buy;
  engine::Weak<Item> _item;
};
