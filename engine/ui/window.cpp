/*
 * Fades a window's widget in and out and reports the stages to listeners. show() and hide() only
 * set the target alpha and the input block; on_tick then moves the alpha and raises on_shown or
 * on_hidden on arrival. The window is registered with the UI system while enabled.
 */
#include "engine/ui/window.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine::ui {

Widget* Window::widget() const {
  return Widget::of(object());
}

void Window::set_main_button(Button* button) {
  main_button_ = button;
}

Button* Window::main_button() const {
  return main_button_.get();
}

void Window::on_create() {
  if (Widget* w = widget()) {
    w->set_alpha(0);
    w->set_input_blocked(true);
  }
}

void Window::on_enable() {
  if (auto* ui = world().system<UiSystem>()) ui->add(*this);
}

void Window::on_disable() {
  if (auto* ui = world().system<UiSystem>()) ui->remove(*this);
}

void Window::show() {
  // Read before target_ changes, since open() is true afterwards. A window still fading out counts
  // as not open, so showing it again raises on_opening.
  const bool opening = !open();
  object().set_active(true);
  set_enabled(true);
  target_ = 1;
  fading_ = true;
  if (Widget* w = widget()) w->set_input_blocked(false);
  if (opening) on_opening.raise();
}

void Window::hide() {
  target_ = 0;
  fading_ = true;
  if (Widget* w = widget()) w->set_input_blocked(true);
}

void Window::on_tick() {
  if (!fading_) return;
  Widget* w = widget();
  if (!w) return;
  const Time& time = world().time();
  const float dt = unscaled ? time.unscaled_delta : time.delta;
  // With fade_seconds 0.2 and a frame of 0.05 s the step is 0.25: a full fade takes four ticks.
  const float step = fade_seconds > 0 ? dt / fade_seconds : 1.0f;
  float alpha = w->alpha() < target_ ? std::min(target_, w->alpha() + step)
                                     : std::max(target_, w->alpha() - step);
  // Sums of frame times miss the end by a rounding error; that counts as there.
  if (std::abs(alpha - target_) < 1e-5f) alpha = target_;
  w->set_alpha(alpha);
  if (alpha != target_) return;
  // Cleared before the events, so that a fade started by a listener calling show() or hide() is
  // not cancelled.
  fading_ = false;
  if (target_ > 0) {
    on_shown.raise();
  } else {
    on_hidden.raise();
  }
}

}  // namespace engine::ui
