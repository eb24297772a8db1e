#pragma once
// The game's sound effects that belong to no one object: blows landing, sword swings, spells,
// clicks, windows opening, coins and the windows' jingles. They play on the game controller's sound
// player, on the effects bus, so the sound volume reaches them as it reaches every other effect.
// Where the world has no sound, no controller or no such clip, nothing plays.

#include <string_view>

namespace engine {
class World;
namespace ui {
class Button;
class Window;
}
}  // namespace engine

namespace GameSounds {

// Plays the stock sound `name` once.
void Play(engine::World& world, std::string_view name);
// Plays the next of the stock sounds `stem` + " 1" to `stem` + " `variants`", in turn (no draw
// of the game's random source, so that a seeded run stays the same with or without sound).
void PlayNext(engine::World& world, std::string_view stem, int variants);
// Every click of `button` plays "Click".
void ClickOn(engine::ui::Button& button);
// `window` plays "Window" each time it opens.
void OpeningOn(engine::ui::Window& window);

}  // namespace GameSounds
