#pragma once
// Turns the follow camera by dragging a touch area (a DragArea of the UI kit on its object, so
// the right mouse button or a finger), and by a game pad's right stick. A drag across the
// whole screen width turns it by 300 degrees with the defaults, times the player's chosen
// sensitivity.

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class CameraPlayer;

class TouchCamera final : public engine::Component {
 public:
  float dragSpeed = 0.01f;    // [Limit: > 0] of the screen width per unit of drag
  float restorePosDelay = 3;  // [Units: degrees per unit of drag]
  float stickSpeed = 120;     // [Units: degrees/s] at the right stick's full deflection
  engine::Weak<CameraPlayer> cameraPlayer;

  // [Units: px] A drag of (dx, dy), y up.
  void Drag(engine::Vec2 delta);

  void on_start() override;
  void on_tick() override;
  void on_destroy() override;

 private:
  void ReadRightMouse();
  void ReadRightStick();
  float Sensitivity() const;

  float dragScale = 1;  // [Units: px]
  engine::Vec2 lastMouse{0};
  bool mouseHeld = false;
};
