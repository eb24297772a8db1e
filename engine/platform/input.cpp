/*
 * Keeps what is held apart from what changed this frame. The feeding calls turn raw events into
 * held state and edges, dropping repeats, and begin_frame() clears the edges before the next
 * events come in. Touches and pads sit packed at the front of fixed arrays, so an entry that ends
 * is only marked and stays readable until the next begin_frame() removes it. Losing focus goes
 * through release_all(), which lets go of what is held, and pushed_direction() reads the finished
 * state.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

// Must run before the frame's events are fed, or their edges would be wiped unread. Held keys and
// buttons, positions, stick axes, focus and a quit request carry over.
void Input::begin_frame() {
  keys_down_.reset();
  keys_up_.reset();
  mouse_down_.reset();
  mouse_up_.reset();
  wheel_ = {0, 0};
  // Ended touches and unplugged pads leave; the rest keep their order.
  auto touches_end = std::remove_if(touches_.begin(), touches_.begin() + touch_count_,
                                    [](const Touch& t) { return t.ended; });
  // remove_if only shifts the kept touches to the front; the new count is what drops the rest.
  // Pointers from touch() and pad() may therefore refer to another entry after this.
  touch_count_ = static_cast<std::size_t>(touches_end - touches_.begin());
  for (std::size_t i = 0; i < touch_count_; ++i) touches_[i].began = false;
  auto pads_end = std::remove_if(pads_.begin(), pads_.begin() + pad_count_,
                                 [](const Pad& p) { return !p.connected; });
  pad_count_ = static_cast<std::size_t>(pads_end - pads_.begin());
  for (std::size_t i = 0; i < pad_count_; ++i) {
    pads_[i].just_connected = false;
    pads_[i].down.reset();
    pads_[i].up.reset();
  }
  window_.focus_gained = window_.focus_lost = window_.resized = false;
}

const Touch* Input::touch(std::int64_t id) const {
  // The search changes nothing, so casting const away is harmless, and the result is handed out as
  // const again.
  return const_cast<Input*>(this)->find_touch(id);
}
const Pad* Input::pad(int id) const {
  return const_cast<Input*>(this)->find_pad(id);
}

// Skips lifted touches, so an id that lifts and lands again within one frame gets a second entry
// instead of reviving the ended one. A lifted touch is still listed by touches().
Touch* Input::find_touch(std::int64_t id) {
  for (std::size_t i = 0; i < touch_count_; ++i)
    if (touches_[i].id == id && !touches_[i].ended) return &touches_[i];
  return nullptr;
}

Pad* Input::find_pad(int id) {
  for (std::size_t i = 0; i < pad_count_; ++i)
    if (pads_[i].id == id) return &pads_[i];
  return nullptr;
}

void Input::press(Key key) {
  const std::size_t i = index(key);
  // Key repeat stops here; otherwise each repeat would count as a new press.
  if (keys_held_[i]) return;
  keys_held_[i] = keys_down_[i] = true;
}

void Input::release(Key key) {
  const std::size_t i = index(key);
  // A release without a press gives no edge, as when release_all() has already let the key go.
  if (!keys_held_[i]) return;
  keys_held_[i] = false;
  keys_up_[i] = true;
}

void Input::move_mouse(Vec2 position) {
  mouse_position_ = position;
}

void Input::press_mouse(MouseButton button) {
  const int i = static_cast<int>(button);
  if (mouse_held_[i]) return;
  mouse_held_[i] = mouse_down_[i] = true;
}

void Input::release_mouse(MouseButton button) {
  const int i = static_cast<int>(button);
  if (!mouse_held_[i]) return;
  mouse_held_[i] = false;
  mouse_up_[i] = true;
}

void Input::scroll(Vec2 notches) {
  // Adds up, since several wheel events can arrive in one frame.
  wheel_ += notches;
}

void Input::touch_down(std::int64_t id, Vec2 position) {
  if (Touch* t = find_touch(id)) {
    t->position = position;
    return;
  }
  // Touches lifted this frame still take up places until begin_frame().
  if (touch_count_ == kMaxTouches) return;
  touches_[touch_count_++] = Touch{id, position, true, false};
}

void Input::touch_move(std::int64_t id, Vec2 position) {
  if (Touch* t = find_touch(id)) t->position = position;
}

void Input::touch_up(std::int64_t id, Vec2 position) {
  if (Touch* t = find_touch(id)) {
    t->position = position;
    t->ended = true;
  }
}

void Input::pad_added(int id, std::string name) {
  if (find_pad(id) || pad_count_ == kMaxPads) return;
  Pad& pad = pads_[pad_count_++];
  // The slot may still hold an unplugged pad's buttons and axes, so it starts from the defaults,
  // which also mark the pad as just connected.
  pad = Pad{};
  pad.id = id;
  pad.name = std::move(name);
}

void Input::pad_removed(int id) {
  Pad* pad = find_pad(id);
  if (!pad) return;
  pad->connected = false;
  // Added to the edges already there, so a button released earlier in the same frame keeps its
  // own. This has to come before held is cleared.
  pad->up |= pad->held;  // what was held is let go
  pad->held.reset();
  pad->axes = {};
}

void Input::pad_button(int id, PadButton button, bool down) {
  Pad* pad = find_pad(id);
  const int i = static_cast<int>(button);
  // An unchanged button makes no edge, which covers repeated presses and repeated releases alike.
  if (!pad || !pad->connected || pad->held[i] == down) return;
  pad->held[i] = down;
  (down ? pad->down : pad->up)[i] = true;
}

void Input::pad_axis(int id, PadAxis axis, float value) {
  Pad* pad = find_pad(id);
  if (!pad || !pad->connected) return;
  const bool trigger = axis == PadAxis::kLeftTrigger || axis == PadAxis::kRightTrigger;
  pad->axes[static_cast<int>(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void Input::set_focus(bool focused) {
  if (focused == window_.focused) return;
  window_.focused = focused;
  (focused ? window_.focus_gained : window_.focus_lost) = true;
  // Comes after the focus flags, so the frame that reports the loss also shows the releases.
  if (!focused) release_all();
}

void Input::set_size(PixelSize size, PixelSize drawable_size) {
  if (size == window_.size && drawable_size == window_.drawable_size) return;
  window_.size = size;
  window_.drawable_size = drawable_size;
  window_.resized = true;
}

// Gives everything held an "up" edge, so code waiting for a release is not left hanging. Touches
// end for good: a finger still down is ignored until its next touch_down. Pad axes keep their
// values.
void Input::release_all() {
  keys_up_ |= keys_held_;
  keys_held_.reset();
  mouse_up_ |= mouse_held_;
  mouse_held_.reset();
  for (std::size_t i = 0; i < touch_count_; ++i) touches_[i].ended = true;
  for (std::size_t i = 0; i < pad_count_; ++i) {
    pads_[i].up |= pads_[i].held;
    pads_[i].held.reset();
  }
}

Vec2 pushed_direction(const Input& input) {
  // Gives -1, 0 or 1: opposite keys cancel out, and a letter held with its arrow counts once.
  auto axis = [&](Key minus, Key minus_too, Key plus, Key plus_too) {
    return static_cast<float>(input.held(plus) || input.held(plus_too)) -
           static_cast<float>(input.held(minus) || input.held(minus_too));
  };
  const MoveKeys& keys = input.move_keys();
  Vec2 best(axis(keys.left, Key::kLeft, keys.right, Key::kRight),
            axis(keys.back, Key::kDown, keys.forward, Key::kUp));
  // Forward and right together give (1, 1), of length 1.41; scaling to about (0.71, 0.71) keeps
  // diagonals no faster.
  if (glm::length(best) > 1) best = glm::normalize(best);
  for (const Pad& pad : input.pads()) {
    const Vec2 stick = pad.left_stick();
    const float length = std::min(1.0f, glm::length(stick));
    // Also keeps a centred stick, of length 0, from being divided by below.
    if (length <= kStickDeadZone) continue;
    // The direction times the rescaled length: a deflection of 0.575 gives (0.575 - 0.15) / 0.85 =
    // 0.5, and a full one gives 1.
    const Vec2 pushed =
        stick / glm::length(stick) * (length - kStickDeadZone) / (1 - kStickDeadZone);
    // On a tie the keyboard, or the earlier pad, keeps its direction.
    if (glm::length(pushed) > glm::length(best)) best = pushed;
  }
  return best;
}

}  // namespace engine
