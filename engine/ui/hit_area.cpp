/*
 * Takes pointer calls from the UI system and raises them as events, keeping the press count and
 * hover flag that pressed() and hovered() report. State changes before the event is raised, so a
 * listener that asks sees the new state.
 */
#include "engine/ui/hit_area.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

HitArea& click_trigger(Object& object) {
  if (HitArea* h = object.get<HitArea>()) return *h;
  return object.add<HitArea>();
}

Widget* HitArea::widget() const {
  return Widget::of(object());
}

void HitArea::on_enable() {
  if (auto* ui = world().system<UiSystem>()) ui->add(*this);
}

void HitArea::on_disable() {
  // The system forgets its presses and hover; the listeners hear them end.
  if (auto* ui = world().system<UiSystem>()) ui->remove(*this);
  if (hovered_) hover(false);
  while (presses_ > 0) release({});
}

void HitArea::press(const PointerInfo& p) {
  ++presses_;
  on_press.raise(p);
}

void HitArea::release(const PointerInfo& p) {
  // A release without a press is dropped, so the count stays at zero or above.
  if (presses_ == 0) return;
  --presses_;
  on_release.raise(p);
}

void HitArea::click(const PointerInfo& p) {
  // A disabled area drops the click, while release has no such check because a press must still
  // end.
  if (active_and_enabled()) on_click.raise(p);
}

void HitArea::drag(const PointerInfo& p, Vec2 delta) {
  on_drag.raise(p, delta);
}

void HitArea::hover(bool over) {
  if (hovered_ == over) return;
  hovered_ = over;
  on_hover.raise(over);
}

void HitArea::scroll(float notches) {
  on_scroll.raise(notches);
}

}  // namespace engine::ui
