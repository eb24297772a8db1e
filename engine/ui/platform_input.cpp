/*
 * Translates one frame of platform input into the UI queue: pointer events, navigation steps,
 * wheel and stick. The mouse position, the touch slots and the stick's armed flag carry over
 * between frames, so that changes can be told from held state. On a lost focus the frame yields
 * only cancels for what was held.
 */
#include "engine/ui/platform_input.h"

#include <cmath>
#include <utility>

#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

using Action = PointerEvent::Action;

constexpr std::pair<Key, NavAction> kNavKeys[] = {
    {Key::kUp, NavAction::kUp},          {Key::kDown, NavAction::kDown},
    {Key::kLeft, NavAction::kLeft},      {Key::kRight, NavAction::kRight},
    {Key::kReturn, NavAction::kConfirm}, {Key::kSpace, NavAction::kConfirm},
    {Key::kEscape, NavAction::kBack},
};

constexpr std::pair<PadButton, NavAction> kNavButtons[] = {
    {PadButton::kDpadUp, NavAction::kUp},     {PadButton::kDpadDown, NavAction::kDown},
    {PadButton::kDpadLeft, NavAction::kLeft}, {PadButton::kDpadRight, NavAction::kRight},
    {PadButton::kA, NavAction::kConfirm},     {PadButton::kB, NavAction::kBack},
};

}  // namespace

void PlatformInputFeed::poll_input() {
  const WindowState& window = input_.window();
  if (window.drawable_size.width > 0 && window.drawable_size.height > 0)
    ui_.set_screen_size({window.drawable_size.width, window.drawable_size.height});
  UiInput& out = ui_.input();
  if (window.focus_lost) {
    cancel_all(out);
    return;
  }
  mouse(out);
  touches(out);
  // The wheel is an amount and adds up; the stick below is a state and is overwritten.
  out.wheel += input_.wheel().y;
  navigation(out);
  out.stick = pushed_direction(input_);
}

void PlatformInputFeed::mouse(UiInput& out) {
  const Vec2 at = input_.mouse_position();
  const auto send = [&](Action action) {
    out.pointers.push_back({action, kMousePointer, at, true});
  };
  // The move is queued ahead of the button events, which carry the same position.
  if (at != mouse_) send(Action::kMove);
  mouse_ = at;
  const bool down = input_.mouse_went_down(MouseButton::kLeft);
  const bool up = input_.mouse_went_up(MouseButton::kLeft);
  const bool held = input_.mouse_held(MouseButton::kLeft);
  // With both edges in one frame, the final state gives their order: still held means release then
  // press, not held means press then release, a whole click.
  if (down && up && held) {
    // Let go and pressed again within the frame.
    send(Action::kRelease);
    send(Action::kPress);
  } else {
    if (down) send(Action::kPress);
    if (up) send(Action::kRelease);
  }
  mouse_held_ = held;
}

void PlatformInputFeed::touches(UiInput& out) {
  // Flags are cleared first and set for each touch met below; a held slot still unseen after the
  // loop has lost its touch.
  for (HeldTouch& h : touches_) h.seen = false;
  for (const Touch& t : input_.touches()) {
    HeldTouch* h = find(t.id);
    if (!h) {
      h = claim(t.id);
      // With every slot taken the touch is skipped, and tried again next frame if it is still
      // reported.
      if (!h) continue;
      out.pointers.push_back({Action::kPress, pointer_id(*h), t.position, false});
    } else if (t.position != h->last) {
      out.pointers.push_back({Action::kMove, pointer_id(*h), t.position, false});
    }
    h->last = t.position;
    h->seen = true;
    if (t.ended) {
      out.pointers.push_back({Action::kRelease, pointer_id(*h), t.position, false});
      // The freed slot may be claimed by a later touch in this same loop; its press then follows
      // the release already queued for that pointer id.
      h->held = false;
    }
  }
  // A touch that vanished without ending (input restarted under us) is cancelled.
  for (HeldTouch& h : touches_) {
    if (!h.held || h.seen) continue;
    out.pointers.push_back({Action::kCancel, pointer_id(h), h.last, false});
    h.held = false;
  }
}

void PlatformInputFeed::navigation(UiInput& out) {
  for (const auto& [key, action] : kNavKeys)
    if (input_.went_down(key)) out.nav.push_back(action);
  Vec2 strongest{0, 0};
  for (const Pad& pad : input_.pads()) {
    for (const auto& [button, action] : kNavButtons)
      if (pad.button_went_down(button)) out.nav.push_back(action);
    // Of several pads, the stick pushed furthest counts.
    if (glm::length(pad.left_stick()) > glm::length(strongest)) strongest = pad.left_stick();
  }
  stick_step(strongest, out);
}

// One push gives one step: lengths 0.7, 0.5, 0.7 step once, and a length under 0.3 must come
// before the next step. Called even with a zero stick, since that is what arms it again. Equal
// axes count as vertical, so {0.5, 0.5} is up.
void PlatformInputFeed::stick_step(Vec2 stick, UiInput& out) {
  const float length = glm::length(stick);
  if (length < kStickRearm) stick_armed_ = true;
  if (!stick_armed_ || length < kStickStep) return;
  stick_armed_ = false;
  // The stick's y is up, as the screen's "up" of navigation.
  if (std::abs(stick.x) > std::abs(stick.y))
    out.nav.push_back(stick.x > 0 ? NavAction::kRight : NavAction::kLeft);
  else
    out.nav.push_back(stick.y > 0 ? NavAction::kUp : NavAction::kDown);
}

void PlatformInputFeed::cancel_all(UiInput& out) {
  // Cancels carry the last known positions, as this frame's were not read.
  if (mouse_held_) out.pointers.push_back({Action::kCancel, kMousePointer, mouse_, true});
  mouse_held_ = false;
  for (HeldTouch& h : touches_) {
    if (h.held) out.pointers.push_back({Action::kCancel, pointer_id(h), h.last, false});
    h.held = false;
  }
}

PlatformInputFeed::HeldTouch* PlatformInputFeed::find(std::int64_t id) {
  // A freed slot keeps its old id, so the id alone does not prove a match.
  for (HeldTouch& h : touches_)
    if (h.held && h.id == id) return &h;
  return nullptr;
}

PlatformInputFeed::HeldTouch* PlatformInputFeed::claim(std::int64_t id) {
  for (HeldTouch& h : touches_) {
    if (h.held) continue;
    h = {id, {0, 0}, true, false};
    return &h;
  }
  return nullptr;
}

int PlatformInputFeed::pointer_id(const HeldTouch& h) const {
  // The id comes from the slot's address, so `h` must be an element of touches_, not a copy.
  // Adding 1 leaves 0 to the mouse.
  return static_cast<int>(&h - touches_.data()) + 1;
}

}  // namespace engine::ui
