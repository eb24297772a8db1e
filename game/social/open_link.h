#pragma once
// Addresses handed to the operating system's opener (the player's browser or mail program). A
// refusal is logged and not shown: there is nothing the player could do about it in the game.

#include <string_view>

namespace engine {
class World;
}

// Asks the desktop to open `address`; true when it took it.
bool OpenLink(engine::World& world, std::string_view address);
// The game's store page: the store app's own, or its web page when that cannot be opened.
bool OpenStorePage(engine::World& world);
