/*
 * Reads and writes the desktop settings in the preference store and hands them to the engine.
 * Values with a range are clamped on reading, so a stored number outside it does not reach the
 * callers. The setters only store and save: a new interface scale shows once Apply runs, a new
 * fullscreen state once ApplyFullscreen does.
 */
#include "game/flow/desktop_settings.h"

#include <algorithm>

#include "engine/platform/platform_system.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_system.h"
#include "game/flow/key_bindings.h"
#include "game/flow/pref_keys.h"

namespace DesktopSettings {

bool Fullscreen(const engine::PrefStore& prefs) {
  return prefs.get_int(PrefKeys::FULLSCREEN, 0) != 0;
}

int UiScale(const engine::PrefStore& prefs) {
  // An absent key gives 100, a stored 200 gives 150.
  return std::clamp(prefs.get_int(PrefKeys::UI_SCALE, 100), UI_SCALE_MIN, UI_SCALE_MAX);
}

TextSpeed DialogTextSpeed(const engine::PrefStore& prefs) {
  const int stored = prefs.get_int(PrefKeys::TEXT_SPEED, static_cast<int>(TextSpeed::Normal));
  // Clamping before the cast keeps the result one of the named speeds: 7 reads as Instant, -1 as
  // Slow.
  return static_cast<TextSpeed>(std::clamp(stored, 0, static_cast<int>(TextSpeed::Instant)));
}

float CameraSensitivity(const engine::PrefStore& prefs) {
  return std::clamp(prefs.get_float(PrefKeys::CAMERA_SENSITIVITY, 1.0f), CAMERA_MIN, CAMERA_MAX);
}

float LettersPerSecondFactor(TextSpeed speed) {
  switch (speed) {
    case TextSpeed::Slow: return 0.5f;
    case TextSpeed::Fast: return 2.0f;
    // Instant gets 1 here just as Normal does, so a caller has to test for Instant itself.
    default: return 1.0f;
  }
}

void SetFullscreen(engine::PrefStore& prefs, bool on) {
  prefs.set_int(PrefKeys::FULLSCREEN, on ? 1 : 0);
  prefs.save();
}

void SetUiScale(engine::PrefStore& prefs, int percent) {
  prefs.set_int(PrefKeys::UI_SCALE, std::clamp(percent, UI_SCALE_MIN, UI_SCALE_MAX));
  prefs.save();
}

void SetDialogTextSpeed(engine::PrefStore& prefs, TextSpeed speed) {
  prefs.set_int(PrefKeys::TEXT_SPEED, static_cast<int>(speed));
  prefs.save();
}

void SetCameraSensitivity(engine::PrefStore& prefs, float times) {
  prefs.set_float(PrefKeys::CAMERA_SENSITIVITY, std::clamp(times, CAMERA_MIN, CAMERA_MAX));
  prefs.save();
}

void Apply(engine::World& world) {
  const engine::PrefStore& prefs = world.prefs();
  // The store keeps percent and the UI system takes a factor: 120 becomes 1.2.
  if (auto* ui = world.system<engine::ui::UiSystem>()) ui->set_user_scale(UiScale(prefs) / 100.0f);
  if (auto* platform = world.system<engine::PlatformSystem>())
    KeyBindings::ApplyMoveKeys(prefs, platform->input());
}

void ApplyFullscreen(engine::World& world) {
  auto* platform = world.system<engine::PlatformSystem>();
  // A missing platform system and a platform without a window both end up as null here, and the
  // setting then stays only stored.
  if (engine::Window* window = platform ? platform->window() : nullptr)
    window->set_fullscreen(Fullscreen(world.prefs()));
}

}  // namespace DesktopSettings
