/*
 * Holds a value from 0 to 1 and shows it on child widgets. Changes go through set_value, which
 * clamps, snaps, shows and then raises on_change; the slider only turns a pointer position into
 * such a call. show_value is virtual, so the slider moves its thumb whenever the base shows the
 * value.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
namespace {

template <class T>
T* child_of(const Object& object, std::string_view name) {
  const Object* child = object.find(name);
  return child ? child->get<T>() : nullptr;
}

}  // namespace

void ProgressBar::on_create() {
  // The starting 0 would not get past set_value's change check, so it is shown here.
  show_value();
}

void ProgressBar::set_value(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (steps >= 2) {
    const float last = static_cast<float>(steps - 1);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. The check below compares the snapped value,
    // so dragging within one step raises nothing.
    value = std::round(value * last) / last;
  }
  if (value == value_) return;
  value_ = value;
  show_value();
  on_change.raise(value_);
}

void ProgressBar::set_foreground(Sprite* sprite) {
  foreground_ = sprite;
  show_value();
}

Sprite* ProgressBar::foreground() const {
  if (Sprite* s = foreground_.get()) return s;
  return child_of<Sprite>(object(), "Foreground");
}

void ProgressBar::show_value() {
  if (Sprite* s = foreground()) {
    s->set_fill(Fill::kHorizontal);
    s->set_fill_amount(value_);
  }
}

void Slider::on_create() {
  HitArea& hit = click_trigger(object());
  hit_ = hit;
  hit.on_press.add(this, &Slider::pressed);
  hit.on_drag.add(this, &Slider::dragged);
  ProgressBar::on_create();
}

void Slider::on_destroy() {
  HitArea* hit = hit_.get();
  if (!hit) return;
  hit->on_press.remove(this, &Slider::pressed);
  hit->on_drag.remove(this, &Slider::dragged);
}

void Slider::pressed(const PointerInfo& p) {
  follow(p.position);
}

void Slider::dragged(const PointerInfo& p, Vec2) {
  follow(p.position);
}

void Slider::follow(Vec2 pointer) {
  if (!active_and_enabled()) return;
  const Widget* bar = Widget::of(object());
  // A bar without width would divide by zero.
  if (!bar || bar->rect().size().x <= 0) return;
  // On a bar from 100 to 300 px, a pointer at 150 gives 0.25; beyond the ends, set_value clamps.
  set_value((pointer.x - bar->rect().min.x) / bar->rect().size().x);
}

Widget* Slider::thumb() const {
  if (Widget* t = thumb_.get()) return t;
  return child_of<Widget>(object(), "Thumb");
}

void Slider::show_value() {
  ProgressBar::show_value();
  // The thumb's anchor rides along the bar, whatever the bar's size.
  if (Widget* t = thumb()) {
    t->set_anchors(Anchors::at({value(), 0.5f}));
    t->set_position({0, 0});
  }
}

}  // namespace engine::ui
