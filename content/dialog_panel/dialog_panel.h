#pragma once
// The dialog panel of the game scene: a cream box along the bottom of the screen with the
// speaker's portrait in a ring at its left, a name tag on its top edge, the line typed out
// beside them and an "OK" button at its right. It starts invisible and fades in with each line.

namespace engine {
class Object;
class World;
}  // namespace engine

class UIDialogController;

namespace content {

// [Units: letters/s] How fast a line is typed out.
inline constexpr float kDialogLettersPerSecond = 45;
// [Units: s of real time] The panel's fade in and out.
inline constexpr float kDialogFadeSeconds = 0.25f;

// Builds "DialogPanel" under `parent` (a stretched canvas widget, or null for the screen).
UIDialogController& build_dialog_panel(engine::World& world, engine::Object* parent);

}  // namespace content
