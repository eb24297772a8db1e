#pragma once
// The settings a desktop player expects beside the language and the two volumes: fullscreen,
// the scale of the interface, the speed dialog lines are typed at and the camera's sensitivity.
// Each is kept under a key of its own (pref_keys.h) and read with its own default, so an absent
// key never reads as 0, whether or not the story's settings were ever opened. Writes save at
// once, as the volumes do. Apply() hands them to the engine: the UI system's scale, the window
// (when there is one) and the move keys.

#include "engine/platform/keys.h"

namespace engine {
class PrefStore;
class World;
}  // namespace engine

enum class TextSpeed { Slow = 0, Normal = 1, Fast = 2, Instant = 3 };

namespace DesktopSettings {

inline constexpr int UI_SCALE_MIN = 80;  // [Units: %]
inline constexpr int UI_SCALE_MAX = 150;
inline constexpr int UI_SCALE_STEP = 10;
inline constexpr float CAMERA_MIN = 0.25f;  // times the default turn of a drag or a stick
inline constexpr float CAMERA_MAX = 2.0f;

bool Fullscreen(const engine::PrefStore& prefs);
int UiScale(const engine::PrefStore& prefs);  // [Units: %]
TextSpeed DialogTextSpeed(const engine::PrefStore& prefs);
float CameraSensitivity(const engine::PrefStore& prefs);
// How many times faster than the scene's own speed a line is typed (Instant: not typed at all).
float LettersPerSecondFactor(TextSpeed speed);

// Each stores (clamped to its range) and saves.
void SetFullscreen(engine::PrefStore& prefs, bool on);
void SetUiScale(engine::PrefStore& prefs, int percent);
void SetDialogTextSpeed(engine::PrefStore& prefs, TextSpeed speed);
void SetCameraSensitivity(engine::PrefStore& prefs, float times);

// Puts the stored settings to work: the interface's scale and the move keys.
void Apply(engine::World& world);
// Puts the window (when there is one) in the stored fullscreen state.
void ApplyFullscreen(engine::World& world);

}  // namespace DesktopSettings
