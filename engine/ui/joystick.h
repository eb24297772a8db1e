#pragma once
// The on-screen joystick: a touch or mouse drag area (the widget on its object, with a hit
// area) and a knob widget that follows the pointer within `radius` of the area's centre. The
// keyboard (WASD, arrows) and a controller's left stick, through UiInput::stick, move the knob
// as a finger would, while no finger holds it; so gameplay reads one direction for any device.
//
// GetDirection is zero while nothing holds the stick; otherwise the vector from the knob back
// to the centre (y up), the full travel being length 1, clamped to 1. Reset lets go of the
// finger (its further moves are ignored until a new press) and of held keys (until they are
// let go) and puts the knob back on the centre.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Widget;

class Joystick : public Component {
 public:
  float radius = 80;  // [Units: reference px] [Limit: > 0] knob travel

  // The knob (null: the first widget below the joystick's object).
  void set_knob(Widget* knob) { knob_ = knob; }

  Vec2 GetDirection() const;
  void Reset();
  bool held() const { return finger_ >= 0 || (keys_held_ && !keys_latched_); }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class UiSystem;
  void feed_stick(Vec2 stick);

  void pressed(const PointerInfo& p);
  void dragged(const PointerInfo& p, Vec2 delta);
  void released(const PointerInfo& p);
  void follow(Vec2 pointer);
  void place_knob();
  Widget* knob() const;

  Weak<HitArea> hit_;
  Weak<Widget> knob_;
  Vec2 offset_{0, 0};  // knob from the centre, in travels, y up
  int finger_ = -1;    // the pointer holding it
  bool keys_held_ = false;
  bool keys_latched_ = false;
};

// A drag area for the camera: reports each drag of the pointer held on its hit area, in
// pixels with y up (dragging up is positive), whatever the device.
class DragArea : public Component {
 public:
  Event<Vec2> on_drag;

  void on_create() override;
  void on_destroy() override;

 private:
  void dragged(const PointerInfo& p, Vec2 delta);
  Weak<HitArea> hit_;
};

}  // namespace engine::ui
