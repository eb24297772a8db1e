/*
 * Reads the window's settings from the preference store at opening and writes its place and
 * fullscreen state back. Both functions go through the same four place keys, so they must change
 * together.
 */
#include "app/window_memory.h"

#include "engine/platform/window.h"
#include "engine/store/pref_store.h"
#include "game/flow/desktop_settings.h"
#include "game/flow/pref_keys.h"

namespace app {

engine::WindowSettings remembered_window(const engine::PrefStore& prefs, bool fullscreen) {
  engine::WindowSettings settings;
  // The argument can only add fullscreen; when it is false the stored setting decides.
  settings.fullscreen = fullscreen || DesktopSettings::Fullscreen(prefs);
  // Without a stored width and height, `remembered` stays at its default, rather than becoming a
  // rectangle made of fallback numbers.
  if (prefs.has(PrefKeys::WINDOW_WIDTH) && prefs.has(PrefKeys::WINDOW_HEIGHT))
    settings.remembered = engine::PixelRect{
        prefs.get_int(PrefKeys::WINDOW_X), prefs.get_int(PrefKeys::WINDOW_Y),
        prefs.get_int(PrefKeys::WINDOW_WIDTH), prefs.get_int(PrefKeys::WINDOW_HEIGHT)};
  return settings;
}

void remember_window(engine::PrefStore& prefs, const engine::Window& window) {
  const engine::PixelRect place = window.place();
  prefs.set_int(PrefKeys::WINDOW_X, place.x);
  prefs.set_int(PrefKeys::WINDOW_Y, place.y);
  prefs.set_int(PrefKeys::WINDOW_WIDTH, place.width);
  prefs.set_int(PrefKeys::WINDOW_HEIGHT, place.height);
  prefs.set_int(PrefKeys::FULLSCREEN, window.fullscreen() ? 1 : 0);
}

}  // namespace app
