#pragma once
// A hook on a state of an animator controller: told when its animator enters and leaves that
// state. Each animator gets its own instances (made by the controller's factories), so a
// behaviour may keep per-character data. A hook may set parameters, jump to a state or remove
// the character; it must not replace the animator's controller (that frees the behaviour).

#include <string_view>

namespace engine {

class Animator;

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  // When the state becomes current: at the start of the transition into it (or at the
  // animator's first advance for a layer's default state).
  virtual void on_enter(Animator& animator, std::string_view state) {
    (void)animator;
    (void)state;
  }
  // When the state stops playing: at the end of the cross-fade out of it, or at once when it is
  // cut short (an instant transition, an interrupted cross-fade, a jump by Animator::play).
  virtual void on_leave(Animator& animator, std::string_view state) {
    (void)animator;
    (void)state;
  }
};

}  // namespace engine
