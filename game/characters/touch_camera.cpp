/*
 * Feeds the drag area, the right mouse button and a pad's right stick into the follow camera's
 * deltaNorm, scaled by the stored sensitivity. Both kinds of drag go through Drag, which replaces
 * the value; the stick is read after the mouse in each tick and adds to it.
 */
#include "game/characters/touch_camera.h"

#include "engine/platform/platform_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "game/characters/camera_player.h"
#include "game/flow/desktop_settings.h"

void TouchCamera::on_start() {
  cameraPlayer = CameraPlayer::Instance();
  const auto* ui = world().system<engine::ui::UiSystem>();
  // 1280 px stands in when no width is known. With the default dragSpeed that makes dragScale
  // 12.8, so a drag of 128 px is 10 units, or 30 degrees before sensitivity.
  const float width = ui && ui->screen_size().x > 0 ? ui->screen_size().x : 1280;
  dragScale = dragSpeed * width;
  if (auto* area = object().get<engine::ui::DragArea>())
    area->on_drag.add(this, [this](engine::Vec2 d) { Drag(d); });
}

void TouchCamera::on_destroy() {
  if (auto* area = object().get<engine::ui::DragArea>()) area->on_drag.remove(this);
}

void TouchCamera::Drag(engine::Vec2 delta) {
  if (CameraPlayer* camera = cameraPlayer.get())
    camera->deltaNorm = delta / dragScale * restorePosDelay * Sensitivity();
}

float TouchCamera::Sensitivity() const {
  return DesktopSettings::CameraSensitivity(world().prefs());
}

void TouchCamera::on_tick() {
  ReadRightMouse();
  ReadRightStick();
}

// The desktop's drag: the right mouse button held anywhere.
void TouchCamera::ReadRightMouse() {
  const auto* platform = world().system<engine::PlatformSystem>();
  if (!platform) return;
  const engine::Input& input = platform->input();
  const engine::Vec2 now = input.mouse_position();
  const bool held = input.mouse_held(engine::MouseButton::kRight);
  // The button must have been held on the last tick too, or a new press would turn the camera by
  // the whole way the mouse moved before it. The y difference is reversed because Drag takes y up.
  if (held && mouseHeld && now != lastMouse) Drag({now.x - lastMouse.x, lastMouse.y - now.y});
  mouseHeld = held;
  lastMouse = now;
}

void TouchCamera::ReadRightStick() {
  const auto* platform = world().system<engine::PlatformSystem>();
  CameraPlayer* camera = cameraPlayer.get();
  if (!platform || !camera) return;
  for (const engine::Pad& pad : platform->input().pads()) {
    const engine::Vec2 stick = pad.right_stick();
    // The first pad pushed past the dead zone is the one that counts.
    if (glm::length(stick) <= engine::kStickDeadZone) continue;
    camera->deltaNorm += stick * stickSpeed * Sensitivity() * world().time().delta;
    return;
  }
}
