#pragma once
// The game window's place and fullscreen state, kept in the preference store between runs.

namespace engine {
class PrefStore;
class Window;
struct WindowSettings;
}  // namespace engine

namespace app {

// The window as it was when the game last closed (none stored: fitted to the display);
// `fullscreen` (--fullscreen) forces fullscreen for this run.
engine::WindowSettings remembered_window(const engine::PrefStore& prefs, bool fullscreen);
// Stores the window's place (as a window, also while fullscreen) and its fullscreen state.
void remember_window(engine::PrefStore& prefs, const engine::Window& window);

}  // namespace app
