/*
 * Builds a row of widgets from a list of items and keeps track of the one row that is on. Create
 * instantiates the rows, connects each row's OnEquip to EquipedItem and takes over the equipment
 * the rows report. From then on equipedItem is the shared state: EquipedItem moves it when a row
 * is equipped, and LoadPlayService rebuilds it from the stored statuses.
 */
#include "game/ui/ui_shop.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/ui_helper.h"

void UIShop::CreateAll(engine::World& world) {
  // All lists are gathered before the first Create, because Create adds objects to the tree this
  // walk goes through.
  std::vector<UIShop*> lists;
  for (const auto& root : world.roots()) root->get_all_in_children(lists);
  for (UIShop* list : lists)
    if (!list->created()) list->Create();
}

void UIShop::Create() {
  // created() tests uiItems, so a list without items never counts as created and leaves here on
  // every call.
  if (created() || items.empty()) return;
  engine::log_info("SHOP ACTIVATE: ", name);
  uiItems.assign(items.size(), nullptr);
  engine::World& w = world();
  // The first row is made ahead of the loop because the list's size comes from its widget: 5 items
  // with a 190 by 240 row give 950 by 240. The loop reuses it for i = 0.
  engine::Object& first = w.instantiate(WindowItemTemplate, &object());
  windowItemWidget = engine::ui::Widget::of(first);
  const engine::Vec2 rowSize = windowItemWidget ? windowItemWidget->size() : engine::Vec2{0, 0};
  // Its own rectangle; where the list stands is the scene's.
  if (auto* own = engine::ui::Widget::of(object()))
    own->set_size({std::floor(float(items.size()) * rowSize.x), std::floor(rowSize.y)});
  float x = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::Object& made = i == 0 ? first : w.instantiate(WindowItemTemplate, &object());
    made.transform().set_local_position({x, 0, 0});
    windowObject = &made;
    UIItem& row = made.add<UIItem>();
    uiItems[i] = &row;
    row.OnEquip.add(this, &UIShop::EquipedItem);
    item = items[i];
    if (Item* shown = item.get()) row.Init(*shown);
    if (row.status() == UIItemStatus::Equiped && row.item()) {
      equipedItem = &row;
      row.item()->Equip();
    }
    x += ROW_SPACING;
  }
  InitFirstWeapon();
  if (UIHelper* helper = UIHelper::Instance())
    helper->OnPlayServiceLoad.add(this, &UIShop::LoadPlayService);
}

void UIShop::InitFirstWeapon() {
  // Stored equipment found by the loop wins. Otherwise front() is valid, since Create has already
  // returned for an empty list.
  if (equipedItem) return;
  if (UIItem* first = uiItems.front().get()) first->Equip();
}

void UIShop::EquipedItem(UIItem* row) {
  if (UIItem* before = equipedItem.get()) {
    if (before->item()) before->item()->Disarm();
    before->SetItemStatus(UIItemStatus::Purchased, true);
  }
  equipedItem = row;
  if (row && row->item()) row->item()->Equip();
}

void UIShop::LoadPlayService() {
  if (UIItem* before = equipedItem.get(); before && before->item()) before->item()->Disarm();
  // Cleared before the rows are read again, so the list ends with nothing equipped if no row is
  // stored as such.
  equipedItem = nullptr;
  for (const auto& weak : uiItems) {
    UIItem* row = weak.get();
    if (!row) continue;
    row->UpdateStatusFromPref();
    if (row->status() != UIItemStatus::Equiped || !row->item()) continue;
    equipedItem = row;
    row->item()->Equip();
  }
  const UIItem* on = equipedItem.get();
  engine::log_info(name, " ", on ? on->object().path() : std::string());
}
