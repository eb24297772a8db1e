/*
 * Gives the menu its shop: the opener looks the window up at each click, so the menu's interface
 * can take it before build_menu_shop has made the window.
 */
#include "content/menu/menu_shop.h"

#include "content/windows/windows.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_menu_controller.h"
#include "game/ui/ui_window_shop.h"

namespace content {

OpenShop menu_shop_opener() {
  return [] {
    if (UIWindowShop* shop = UIWindowShop::Instance()) shop->Open();
  };
}

void build_menu_shop(engine::World& world, UIMenuController& menu) {
  // The controller's parent must be the canvas, as build_menu_interface arranges.
  engine::Object* canvas = menu.object().parent();
  UIHelper& keeper = world.create("UIHelper").add<UIHelper>();
  keeper.coinsLabelPath.clear();  // the shop's ribbon shows the balance
  UIWindowShop& shop = build_shop_window(world, canvas);
  shop.openOver = menu.object().get<engine::ui::Window>();
  build_enough_window(world, canvas);
}

}  // namespace content
