/*
 * Turns a held pointer or the stick input into one offset, in knob travels with y up, from which
 * both the knob's place and GetDirection follow. A pointer takes priority: stick input leaves the
 * offset alone until that pointer is released. DragArea keeps no state and passes drags on with y
 * flipped.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

Vec2 clamp_length(Vec2 v) {
  const float length = glm::length(v);
  return length > 1 ? v / length : v;
}

}  // namespace

void Joystick::on_create() {
  HitArea& hit = click_trigger(object());
  hit_ = hit;
  hit.on_press.add(this, &Joystick::pressed);
  hit.on_drag.add(this, &Joystick::dragged);
  hit.on_release.add(this, &Joystick::released);
}

void Joystick::on_destroy() {
  HitArea* hit = hit_.get();
  if (!hit) return;
  hit->on_press.remove(this, &Joystick::pressed);
  hit->on_drag.remove(this, &Joystick::dragged);
  hit->on_release.remove(this, &Joystick::released);
}

void Joystick::on_enable() {
  if (auto* ui = world().system<UiSystem>()) ui->add(*this);
}

void Joystick::on_disable() {
  Reset();
  if (auto* ui = world().system<UiSystem>()) ui->remove(*this);
}

Vec2 Joystick::GetDirection() const {
  // A knob pushed fully right has offset {1, 0} and gives {-1, 0}.
  return held() ? -offset_ : Vec2{0, 0};
}

void Joystick::Reset() {
  finger_ = -1;
  // Keys down at this moment are ignored until feed_stick sees a zero stick; with none down, the
  // next key counts at once.
  keys_latched_ = keys_held_;
  offset_ = {0, 0};
  place_knob();
}

void Joystick::pressed(const PointerInfo& p) {
  // The first pointer keeps the stick; -1 means none, since the mouse is pointer 0.
  if (finger_ >= 0) return;
  finger_ = p.id;
  follow(p.position);
}

void Joystick::dragged(const PointerInfo& p, Vec2) {
  if (p.id == finger_) follow(p.position);
}

void Joystick::released(const PointerInfo& p) {
  if (p.id != finger_) return;
  finger_ = -1;
  offset_ = {0, 0};
  place_knob();
}

void Joystick::follow(Vec2 pointer) {
  const Widget* area = Widget::of(object());
  if (!area) return;
  // With radius 80 and scale 2, a pointer 80 px right of the centre and 40 px above it gives {0.5,
  // -0.25}, stored as {0.5, 0.25}.
  const Vec2 from_centre = (pointer - area->rect().center()) / (radius * area->scale());
  offset_ = clamp_length({from_centre.x, -from_centre.y});
  place_knob();
}

void Joystick::feed_stick(Vec2 stick) {
  // Key state is tracked even while a finger holds the knob, so Reset knows what to latch. A zero
  // stick passes on to the offset too, which is how the knob returns to the centre.
  keys_held_ = stick != Vec2{0, 0};
  if (!keys_held_) keys_latched_ = false;
  if (finger_ >= 0 || keys_latched_) return;
  offset_ = clamp_length(stick);
  place_knob();
}

Widget* Joystick::knob() const {
  if (Widget* k = knob_.get()) return k;
  for (const auto& child : object().children())
    if (Widget* w = Widget::of(*child)) return w;
  return nullptr;
}

void Joystick::place_knob() {
  if (Widget* k = knob()) k->set_position(Vec2{offset_.x, -offset_.y} * radius);
}

void DragArea::on_create() {
  HitArea& hit = click_trigger(object());
  hit_ = hit;
  hit.on_drag.add(this, &DragArea::dragged);
}

void DragArea::on_destroy() {
  if (HitArea* hit = hit_.get()) hit->on_drag.remove(this, &DragArea::dragged);
}

void DragArea::dragged(const PointerInfo&, Vec2 delta) {
  on_drag.raise({delta.x, -delta.y});
}

}  // namespace engine::ui
