#pragma once
// Leaving the game from a menu: the store is saved and the platform is asked to end the run,
// as the window's close button does.

namespace engine {
class World;
}

void QuitGame(engine::World& world);
