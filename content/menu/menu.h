#pragma once
// The menu scene's interface: the title art over the night sky, the start control (its caption
// names the mission it continues, or reads "New Story" / "Nighmare Story"), and beside it
// Settings, the shop when the menu has one, and Quit; the settings windows and the privacy
// notice above them.
//
//   Canvas/Menu                              the kit window the keys and pads move in
//   Canvas/Menu/Buttons/{Start Button, Settings Button, Shop Button, Quit Button}
//   Canvas/{Window Settings, Window Keys, Window Privacy}

#include <functional>

namespace engine {
class World;
}

class UIMenuController;

namespace content {

// How the shop opens from the menu; empty: the menu has no shop and shows no Shop button.
using OpenShop = std::function<void()>;

UIMenuController& build_menu_interface(engine::World& world, const OpenShop& openShop);

}  // namespace content
