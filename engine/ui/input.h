#pragma once
// The seam between the platform's input and the kit: plain per-frame events that an adapter
// fills from the platform's keys, mouse, touches and controllers before the UI system's
// poll_input. Pointer positions are pixels of the window, top left origin, y down.

#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct PointerEvent {
  enum class Action { kPress, kMove, kRelease, kCancel };
  Action action = Action::kMove;
  int id = 0;           // the mouse, or a touch's id; unique among the pointers held
  Vec2 position{0, 0};  // [Units: px]
  bool mouse = false;   // the mouse hovers; touches do not
};

// Keyboard and controller navigation: arrows or stick to move, Enter, Space or A to confirm,
// Escape or B to go back.
enum class NavAction { kUp, kDown, kLeft, kRight, kConfirm, kBack };

struct UiInput {
  std::vector<PointerEvent> pointers;  // in the order they happened
  std::vector<NavAction> nav;
  float wheel = 0;   // [Units: notches] positive away from the player
  Vec2 stick{0, 0};  // WASD, arrows or a left stick: y up, length at most 1

  void clear() {
    pointers.clear();
    nav.clear();
    wheel = 0;
    stick = {0, 0};
  }
};

// The stick direction of four held keys; diagonals have length 1 too.
inline Vec2 stick_from_keys(bool up, bool down, bool left, bool right) {
  const Vec2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f),
               (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
  const float length = glm::length(v);
  return length > 1 ? v / length : v;
}

}  // namespace engine::ui
