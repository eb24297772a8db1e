#pragma once
// The shop over the menu: the game's shop window and its not-enough-coins window on the menu's
// canvas, with a coin keeper of its own, so that coins and equipment are spent and chosen before
// a mission as in one. There is no heroine to dress: what is chosen is stored and worn when the
// game scene sets her up.

#include "content/menu/menu.h"

namespace engine {
class World;
}

class UIMenuController;

namespace content {

// How the menu's Shop button opens the shop that build_menu_shop makes.
OpenShop menu_shop_opener();
// The shop windows on the canvas of `menu`, opening over the menu's own window.
void build_menu_shop(engine::World& world, UIMenuController& menu);

}  // namespace content
