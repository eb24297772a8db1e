// Input routing of the UI system: pointers to hit areas, navigation to the buttons of the
// topmost open window, the stick to the joysticks.
#include <algorithm>
#include <limits>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/window.h"

namespace engine::ui {
namespace {

PointerInfo info_of(const PointerEvent& e) {
  return {e.id, e.position, e.mouse};
}

// A button that navigation may rest on: usable and visible.
bool reachable(const Button& b) {
  const HitArea* hit = b.hit_area();
  const Widget* w = Widget::of(b.object());
  return b.active_and_enabled() && hit && hit->active_and_enabled() && w &&
         w->takes_input_at(w->rect().center());
}

// Walks up from the button's object; a button on the window's own object counts as inside too.
bool inside(const Button& button, const Window& window) {
  for (const Object* o = &button.object(); o; o = o->parent())
    if (o == &window.object()) return true;
  return false;
}

// Screen y grows downwards, so up is -1. Confirm and back give zero, which move_focus() takes as
// no step.
Vec2 direction_of(NavAction action) {
  switch (action) {
    case NavAction::kUp:
      return {0, -1};
    case NavAction::kDown:
      return {0, 1};
    case NavAction::kLeft:
      return {-1, 0};
    case NavAction::kRight:
      return {1, 0};
    default:
      return {0, 0};
  }
}

}  // namespace

// Captures of the area go as well, so a later release of that pointer finds nothing held and
// clicks nothing.
void UiSystem::remove(HitArea& h) {
  const auto it = std::find(hit_areas_.begin(), hit_areas_.end(), &h);
  if (it != hit_areas_.end()) hit_areas_.erase(it);
  std::erase_if(captures_, [&h](const Capture& c) { return c.target == &h; });
  if (hovered_ == &h) hovered_.reset();
}

// The area whose widget was laid out last wins, since place() numbers widgets in drawing order. On
// equal order the earlier one in the list stays.
HitArea* UiSystem::hit_test(Vec2 p) const {
  HitArea* best = nullptr;
  int best_order = -1;
  for (HitArea* h : hit_areas_) {
    if (!h->active_and_enabled()) continue;
    const Widget* w = h->widget();
    if (!w || !w->takes_input_at(p) || w->order() <= best_order) continue;
    best = h;
    best_order = w->order();
  }
  return best;
}

// The order matters: hit tests read the rectangles and orders that layout() writes, the wheel goes
// to the area hovered after this frame's pointer events, and the main button gets the focus before
// navigation, so a confirm in the same frame can already click it.
void UiSystem::poll_input() {
  layout();
  // Handlers may queue more input; it waits for the next frame.
  for (std::size_t i = 0; i < input_.pointers.size(); ++i) route_pointer(input_.pointers[i]);
  update_hover();
  if (input_.wheel != 0)
    if (HitArea* h = hovered_.get()) h->scroll(input_.wheel);
  // A focus whose button went away or whose window closed is let go.
  if (Button* b = focus_.get(); b && !reachable(*b)) focus(nullptr);
  focus_main_button();
  for (std::size_t i = 0; i < input_.nav.size(); ++i) route_navigation(input_.nav[i]);
  feed_joysticks();
  input_.clear();
}

void UiSystem::route_pointer(const PointerEvent& e) {
  // The position is kept so that update_hover() can test it each frame, even when the mouse rests
  // and the widgets move under it.
  if (e.mouse) {
    mouse_ = e.position;
    has_mouse_ = true;
  }
  switch (e.action) {
    case PointerEvent::Action::kPress:
      press(e);
      break;
    case PointerEvent::Action::kRelease:
      release(e, false);
      break;
    case PointerEvent::Action::kCancel:
      release(e, true);
      break;
    case PointerEvent::Action::kMove:
      for (Capture& c : captures_) {
        if (c.id != e.id) continue;
        // Movement since this pointer's last event, not since the press: from (100, 100) to (104,
        // 103) drags by (4, 3). It goes to the area pressed, wherever the pointer is now.
        const Vec2 delta = e.position - c.last;
        c.last = e.position;
        if (HitArea* target = c.target.get(); target && delta != Vec2{0, 0})
          target->drag(info_of(e), delta);
        // Leave the loop right after the drag: a handler that removes a hit area erases from
        // captures_, which would break the iteration.
        break;
      }
      break;
  }
}

void UiSystem::press(const PointerEvent& e) {
  // A pointer pressed again without a release lets go of what it held first.
  release(e, true);
  HitArea* target = hit_test(e.position);
  // A press on nothing is captured too, with a null target, and on_any_press then reports null.
  captures_.push_back({e.id, target, e.position, e.mouse});
  on_any_press.raise(target);
  // Tested again because a handler of on_any_press may have disabled the area.
  if (target && target->active_and_enabled()) target->press(info_of(e));
}

void UiSystem::release(const PointerEvent& e, bool cancelled) {
  const auto it = std::find_if(captures_.begin(), captures_.end(),
                               [&e](const Capture& c) { return c.id == e.id; });
  if (it == captures_.end()) return;
  // The target is copied and the capture erased before any handler runs, as handlers may change
  // captures_ themselves.
  const Weak<HitArea> target = it->target;
  captures_.erase(it);
  HitArea* h = target.get();
  if (!h) return;
  h->release(info_of(e));
  // A click needs the pointer to come up over the same area it went down on, still the topmost
  // there. A cancelled pointer gets the release without the click.
  if (!cancelled && target.get() && hit_test(e.position) == target.get()) h->click(info_of(e));
}

// Until the first mouse event nothing is hovered, so touch alone raises no hover. The old area is
// told it is left before the new one is told it is entered.
void UiSystem::update_hover() {
  if (!has_mouse_) return;
  HitArea* now = hit_test(mouse_);
  HitArea* before = hovered_.get();
  if (now == before) return;
  hovered_ = now;
  if (before) before->hover(false);
  if (now) now->hover(true);
}

// The open window drawn last. A fading one still counts here; route_navigation() is what ignores
// input during the fade.
Window* UiSystem::top_window() const {
  Window* top = nullptr;
  int top_order = -1;
  for (Window* w : windows_) {
    const Widget* widget = Widget::of(w->object());
    if (!w->active_and_enabled() || !w->open() || !widget || widget->order() <= top_order) continue;
    top = w;
    top_order = widget->order();
  }
  return top;
}

void UiSystem::focus_main_button() {
  Window* window = top_window();
  Button* main = window ? window->main_button() : nullptr;
  if (!main || !reachable(*main)) return;
  // A focus already inside the top window is left where the user moved it; one in a window below
  // is taken over by the main button.
  if (const Button* current = focus_.get(); current && inside(*current, *window)) return;
  focus(main);
}

void UiSystem::focus(Button* next) {
  if (Button* current = focus_.get()) current->set_focused(false);
  focus_ = next;
  if (next) next->set_focused(true);
}

void UiSystem::route_navigation(NavAction action) {
  Window* window = top_window();
  // A press that began while the window was opening is no answer to it.
  if (!window || window->fading()) return;
  if (action == NavAction::kBack) {
    window->on_back.raise();
    return;
  }
  // Confirm clicks only a button that had the focus before and keeps it. With no focus in this
  // window, move_focus() just enters it, and the next confirm clicks.
  Button* before = focus_.get();
  move_focus(*window, direction_of(action));
  if (action == NavAction::kConfirm && before && before == focus_.get()) before->click();
}

// Without a focus in this window the direction is ignored and the step only enters it. If no
// button is reachable, the old focus is dropped.
void UiSystem::move_focus(Window& window, Vec2 direction) {
  button_scratch_.clear();
  window.object().get_all_in_children(button_scratch_);
  std::erase_if(button_scratch_, [](const Button* b) { return !reachable(*b); });
  Button* current = focus_.get();
  const bool inside =
      std::find(button_scratch_.begin(), button_scratch_.end(), current) != button_scratch_.end();
  Button* next = inside ? current : nullptr;
  if (!inside) {
    // Enter a window at its top left button.
    float best = std::numeric_limits<float>::max();
    for (Button* b : button_scratch_) {
      const Vec2 c = Widget::of(b->object())->rect().center();
      // Height weighs four times as much as the distance from the left: a centre at (100, 50)
      // scores 300 and beats one at (500, 40) with 660.
      if (c.y * 4 + c.x < best) best = c.y * 4 + c.x, next = b;
    }
  } else if (direction != Vec2{0, 0}) {
    // The nearest button within 45 degrees of that way; off-axis distance counts double.
    const Vec2 from = Widget::of(current->object())->rect().center();
    float best = std::numeric_limits<float>::max();
    for (Button* b : button_scratch_) {
      const Vec2 d = Widget::of(b->object())->rect().center() - from;
      const float along = glm::dot(d, direction);
      const float across = std::abs(d.x * direction.y - d.y * direction.x);
      if (b == current || along <= 0 || across > along) continue;
      // Going right, a button 100 along and 30 across scores 160 and loses to one straight ahead
      // at 120; one at 50 along and 60 across was already passed over. With no candidate the focus
      // stays.
      const float score = along + 2 * across;
      if (score < best) best = score, next = b;
    }
  }
  if (next == current) return;
  focus(next);
}

void UiSystem::feed_joysticks() {
  // A stick at rest is fed as well, so joysticks get its return to the centre.
  for (std::size_t i = 0; i < joysticks_.size(); ++i)
    if (joysticks_[i]->active_and_enabled()) joysticks_[i]->feed_stick(input_.stick);
}

}  // namespace engine::ui
