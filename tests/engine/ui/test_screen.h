#pragma once
// A screen that shows every kind of widget, about 200 of them: a HUD (joystick, attack and
// spell buttons with a cooldown, coins, health and experience bars, a menu), a shop window with
// item rows and buttons in their four states, a settings window (two sliders and an open popup
// list) and the dialog panel with a Russian paragraph. For the benchmark and for pictures.

#include "engine/scene/world.h"

namespace test {

// Builds the screen as a new root object named "Screen" and returns it. Its windows show at
// the next frame; open_test_popup opens the popup list after that.
engine::Object& build_test_screen(engine::World& world);
void open_test_popup(engine::Object& screen);

}  // namespace test
