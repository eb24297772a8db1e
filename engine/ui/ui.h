#pragma once
// The widget kit: 2D user interface in the scene tree, laid out on a 1280 x 720 reference
// screen scaled to the window (see ui_system.h).
//
// Contract
//   - Add one UiSystem to the world (before the widgets), give it the screen size, a Font and
//     an Atlas; feed it UiInput each frame (an adapter from the platform's input); after the
//     frame's draw hook, hand UiSystem::draw_list() to the renderer.
//   - Widgets are components on scene objects (widget.h): Widget (plain), Label, Sprite,
//     TextureWidget, Panel. Behaviour sits beside them: HitArea (click trigger), Button,
//     ProgressBar, Slider, PopupList, Window, the tweens, Typewriter, Joystick, DragArea.
//     Find them by slash path with Object::find ("Background/Container/Ok Button").
//   - Notifications are engine Events, raised on the main thread inside the frame: pointer and
//     navigation events in poll_input (step 1), tweens, typewriters and window fades in the
//     frame ticks (step 5).
//
// Costs: layout and the draw list walk the widget trees twice a frame with no allocation in a
// steady frame; a label lays its text out again only when it changes. About 200 widgets take
// well under 0.2 ms (bench/engine/ui).
//
// Seams left to the app: Font (the renderer's glyph atlas implements it), the atlas texture id
// (Atlas::set_texture once the renderer has uploaded Atlas::pixels), TextureId values of
// texture widgets, and the translation of platform input into UiInput.

#include "engine/ui/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/fit_to_screen.h"
#include "engine/ui/font.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/input.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/tween.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/ui/window.h"
