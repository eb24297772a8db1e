/*
 * Turns pointer events, keyboard focus and enabling into one state, and shows it as tints on up to
 * two widgets. The handlers mostly choose the state through resting_state(); set_state() jumps to
 * it or starts a blend, on_tick() advances the blend, and apply() writes the mixed tints.
 */
#include "engine/ui/button.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void Button::on_create() {
  HitArea& hit = click_trigger(object());
  hit_ = hit;
  hit.on_press.add(this, &Button::pressed);
  hit.on_release.add(this, &Button::released);
  hit.on_click.add(this, &Button::clicked);
  hit.on_hover.add(this, &Button::hovered);
}

// The handlers point at this button, so they must come off before it goes; the hit area may have
// gone first.
void Button::on_destroy() {
  HitArea* hit = hit_.get();
  if (!hit) return;
  hit->on_press.remove(this, &Button::pressed);
  hit->on_release.remove(this, &Button::released);
  hit->on_click.remove(this, &Button::clicked);
  hit->on_hover.remove(this, &Button::hovered);
}

Widget* Button::target() const {
  if (Widget* w = target_.get()) return w;
  return Widget::of(object());
}

void Button::set_target(Widget* widget) {
  // White undoes the last tint, which the old widget would otherwise keep.
  if (Widget* old = target()) old->set_tint({1, 1, 1, 1});
  target_ = widget;
  apply(blend_);
}

void Button::set_second(Widget* widget) {
  if (Widget* old = second_.get()) old->set_tint({1, 1, 1, 1});
  second_ = widget;
  apply(blend_);
}

void Button::set_state(ButtonState state, bool at_once) {
  if (at_once || tint_seconds <= 0) {
    state_ = state;
    apply(1);
    return;
  }
  // Asking for the same state again must not restart a running blend.
  if (state == state_) return;
  // Starting from the tint now showing lets an interrupted blend turn without a jump.
  if (Widget* w = target()) from_[0] = w->tint();
  if (Widget* w = second_.get()) from_[1] = w->tint();
  state_ = state;
  blend_ = 0;
}

void Button::set_tint(ButtonState state, Vec4 tint) {
  tints_[static_cast<std::size_t>(state)] = tint;
  if (state == state_) apply(blend_);
}

void Button::set_second_tint(ButtonState state, Vec4 tint) {
  second_tints_[static_cast<std::size_t>(state)] = tint;
  if (state == state_) apply(blend_);
}

void Button::apply(float t) {
  blend_ = t;
  const auto s = static_cast<std::size_t>(state_);
  // At t = 1 from_ has no weight, so changes made at once need not refresh it.
  if (Widget* w = target()) w->set_tint(glm::mix(from_[0], tints_[s], t));
  if (Widget* w = second_.get()) w->set_tint(glm::mix(from_[1], second_tints_[s], t));
}

void Button::on_tick() {
  if (blend_ >= 1) return;
  const float dt = world().time().unscaled_delta;
  // With 0.15 s, a tick of 0.03 s adds 0.2.
  apply(std::min(1.0f, blend_ + dt / tint_seconds));
}

// Held outranks hover, so a pressed button stays Pressed when the pointer leaves it.
ButtonState Button::resting_state() const {
  if (!active_and_enabled()) return ButtonState::kDisabled;
  if (held_) return ButtonState::kPressed;
  const HitArea* hit = hit_.get();
  return (hit && hit->hovered()) || focused_ ? ButtonState::kHover : ButtonState::kNormal;
}

void Button::on_enable() {
  set_state(resting_state(), true);
}

void Button::on_disable() {
  // A press in progress ends: listeners that track holding see the release.
  if (held_) {
    // Cleared before raising, so that a later released() returns early and does not raise again.
    held_ = false;
    on_release.raise();
  }
  set_state(ButtonState::kDisabled, true);
}

void Button::pressed(const PointerInfo&) {
  if (!active_and_enabled()) return;
  held_ = true;
  set_state(ButtonState::kPressed, true);
  on_press.raise();
}

void Button::released(const PointerInfo&) {
  if (!held_) return;
  held_ = false;
  if (active_and_enabled()) set_state(resting_state(), false);
  on_release.raise();
}

void Button::clicked(const PointerInfo&) {
  if (active_and_enabled()) on_click.raise();
}

void Button::hovered(bool) {
  if (active_and_enabled()) set_state(resting_state(), false);
}

void Button::click() {
  if (!active_and_enabled()) return;
  set_state(ButtonState::kPressed, true);
  // Blends away from the Pressed tint just set, as a brief flash; on_press and on_release are not
  // raised.
  set_state(resting_state(), false);
  on_click.raise();
}

void Button::set_focused(bool focused) {
  focused_ = focused;
  show_focus_mark();
  // A held button keeps its Pressed look; released() picks up the focus later.
  if (active_and_enabled() && !held_) set_state(resting_state(), false);
}

void Button::set_focus_mark(Widget* mark) {
  focus_mark_ = mark;
  show_focus_mark();
}

void Button::show_focus_mark() {
  if (Widget* mark = focus_mark_.get()) mark->object().set_active(focused_);
}

}  // namespace engine::ui
